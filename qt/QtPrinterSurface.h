#pragma once
// The printer surface on a real printer: QPainter on a PDF, either a PDF file or the document sent
// to the chosen system printer, laid out on that printer's default paper within the borders it
// cannot print on. Twips are converted to 600 dots an inch, the unit of a DrawWidth pixel on
// every target, so a rule is as thin on paper as in a PDF file; text is laid out with the same
// metrics as every surface and drawn unhinted and unkerned, so it stands where the report code
// measured it.
//
// The printer's paper and state are asked when the surface is made, and the job is sent at
// EndDoc, each on a thread of its own with a bounded wait (BoundedWait): a print server that does
// not answer is reported after seconds. A PDF file never asks the print server anything.
//
// The pages are kept until EndDoc and only then painted and written or sent: a print run that
// fails or is abandoned before its end sends nothing to the printer and leaves no file. A PDF is
// written to a temporary file beside its target and replaces it only when complete. Failures (a
// printer that is gone, refuses jobs or does not answer, a job it gives up at once, a file that
// cannot be written) abandon the document, leave any previous PDF as it was and throw PrintError
// to the caller. A surface destroyed with its document still open abandons it.

#include <vector>

#include "platform/Host.h"
#include "platform/PrinterSurface.h"
#include "qt/PrintServer.h"

class QIODevice;
class QPainter;

namespace kord {

class QtPrinterSurface : public PrinterSurface {
  public:
    // The unprintable border of the PDF target, as a laser printer leaves it (points).
    static constexpr double kPdfMarginPoints = 12;
    // The resolution of both targets, which sets the width of a DrawWidth pixel.
    static constexpr int kPdfResolution = 600;

    // A PDF file (A4) when the choice names an output file, else the named system printer, whose
    // paper is asked here (a bounded wait).
    explicit QtPrinterSurface(const PrinterChoice& choice);
    ~QtPrinterSurface() override;

    std::string DeviceName() const override { return choice_.DeviceName(); }
    // The paper the report is laid out on.
    const PaperLayout& Paper() const { return paper_; }

  protected:
    void DoBeginDoc() override;
    void DoText(const TextRun& run) override;
    void DoLine(double x1, double y1, double x2, double y2, int drawWidth) override;
    void DoPicture(const Picture& picture, double x, double y, double width,
                   double height) override;
    void DoNewPage() override;
    void DoEndDoc() override;
    void DoKillDoc() noexcept override;

  private:
    // One drawing operation of the document, kept until EndDoc.
    struct Op {
        enum class Kind { Text, Line, Picture, NewPage } kind = Kind::Text;
        TextRun run;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int drawWidth = 1;
        Picture picture;
    };

    bool ToFile() const { return !choice_.outputFile.empty(); }
    // Writes the kept pages as a PDF on the paper; false when it could not be written.
    bool Render(QIODevice& out) const;
    void Paint(QPainter& painter, const Op& op) const;
    void EndOnFile();
    void EndOnPrinter();

    PrinterChoice choice_;
    PaperLayout paper_;
    // Why the printer cannot print, found when the surface was made.
    std::string refusal_;
    std::vector<Op> ops_;
};

// Makes the report print on Qt surfaces: the printer surface factory creates a
// QtPrinterSurface for the chosen printer or file.
void UseQtPrinterSurfaces();

}  // namespace kord
