#include "qt/QtPrinterSurface.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTemporaryFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/FileIO.h"
#include "platform/PictureData.h"
#include "platform/QtString.h"
#include "qt/BoundedWait.h"

namespace kord {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kPointsPerInch = 72.0;
// The pixel size text is laid out at before it is scaled to its size on the page.
constexpr int kGlyphPixels = 4096;
constexpr double kResolution = QtPrinterSurface::kPdfResolution;
constexpr double kMillimetresPerPoint = 25.4 / 72;

// The PDF file's paper: A4 with the border a laser printer leaves.
PaperLayout PdfPaper() {
    constexpr double m = QtPrinterSurface::kPdfMarginPoints;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return {"A4", a4.width(), a4.height(), m, m, m, m};
}

std::string NoAnswer(const std::string& printer) {
    return "Drukarka " + printer + " nie odpowiada: serwer wydruku nie dał odpowiedzi w ciągu " +
           std::to_string(std::lround(PrintServerWait())) + " s.";
}

std::string UnwritableFile(const std::string& file, SaveRefusal why = SaveRefusal::None,
                           const std::string& copy = {}) {
    std::string text = "Nie można zapisać pliku " + file + ".";
    if (why != SaveRefusal::None) text += " " + RefusalText(why, copy);
    return text;
}

// Why the replacement failed, with the copy of the old bytes where it had to keep one.
std::string FailedReplacement(const std::string& file, const FileReplacement& replacement) {
    if (replacement.OldIntact())
        return UnwritableFile(file, replacement.Refusal(), replacement.KeptCopy());
    // A PDF written into its existing file that failed and could not be put back.
    return UnwritableFile(file, replacement.Refusal()) +
           (replacement.KeptCopy().empty()
                ? " Poprzedniej zawartości pliku nie udało się przywrócić."
                : " Poprzednia zawartość pliku została zachowana w pliku " +
                      replacement.KeptCopy() + ".");
}

// The PDF writer does not tell when its device fails: a document cut short lacks the end-of-file
// mark that the writer puts last.
bool CompletePdf(const QByteArray& pdf) {
    return pdf.size() >= 64 && pdf.right(64).trimmed().endsWith("%%EOF");
}

bool CompletePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64) return false;
    if (!file.seek(file.size() - 64)) return false;
    return CompletePdf(file.read(64));
}
}  // namespace

QtPrinterSurface::QtPrinterSurface(const PrinterChoice& choice)
    : PrinterSurface(0, 0), choice_(choice), paper_(PdfPaper()) {
    if (!ToFile()) {
        const std::string name = choice_.printerName;
        const std::optional<PrinterState> state =
            name.empty() ? std::nullopt : AskBounded<PrinterState>([name, paper = choice_.paper] {
                return AskPrinter(name, paper);
            });
        if (name.empty())
            refusal_ = "Nie wybrano drukarki.";
        else if (!state)
            refusal_ = NoAnswer(name);
        else if (!state->refusal.empty())
            refusal_ = state->refusal;
        else
            paper_ = state->paper;
    }
    SetScale((paper_.width - paper_.left - paper_.right) * kTwipsPerPoint,
             (paper_.height - paper_.top - paper_.bottom) * kTwipsPerPoint);
}

QtPrinterSurface::~QtPrinterSurface() {
    DoKillDoc();
}

void QtPrinterSurface::DoBeginDoc() {
    ops_.clear();
    if (!ToFile()) {
        if (!refusal_.empty()) throw PrintError(refusal_);
        return;
    }
    if (const SaveTarget target = ReplaceableTarget(choice_.outputFile); !target)
        throw PrintError(UnwritableFile(choice_.outputFile, target.refusal));
}

void QtPrinterSurface::DoText(const TextRun& run) {
    ops_.push_back({.kind = Op::Kind::Text, .run = run});
}

void QtPrinterSurface::DoLine(double x1, double y1, double x2, double y2, int drawWidth) {
    ops_.push_back(
        {.kind = Op::Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .drawWidth = drawWidth});
}

void QtPrinterSurface::DoPicture(const Picture& picture, double x, double y, double width,
                                 double height) {
    ops_.push_back({.kind = Op::Kind::Picture,
                    .x1 = x,
                    .y1 = y,
                    .x2 = x + width,
                    .y2 = y + height,
                    .picture = picture});
}

void QtPrinterSurface::DoNewPage() {
    ops_.push_back({.kind = Op::Kind::NewPage});
}

void QtPrinterSurface::Paint(QPainter& painter, const Op& op) const {
    const auto device = [](double twips) { return twips * kResolution / kTwipsPerInch; };
    switch (op.kind) {
        case Op::Kind::Text: {
            QFont font;
            font.setFamilies({Q(op.run.face)});
            font.setPixelSize(kGlyphPixels);
            font.setWeight(op.run.font.bold ? QFont::Bold : QFont::Normal);
            font.setItalic(op.run.font.italic);
            font.setUnderline(op.run.font.underline);
            // As measured: design advances, no kerning, no ligatures ("ff" is two letters).
            font.setKerning(false);
            font.setStyleStrategy(QFont::PreferNoShaping);
            font.setHintingPreference(QFont::PreferNoHinting);
            // Glyphs are laid out at a whole pixel size: 11 points at 600 dpi would be drawn
            // at 92 pixels instead of 91.67, each line wider than measured. Laid out at a large
            // size and scaled down, the advances are the face's own, as measured.
            const double scale = op.run.drawSize / kPointsPerInch * kResolution / kGlyphPixels;
            painter.save();
            painter.translate(device(op.run.x + op.run.lead), device(op.run.y + op.run.ascent));
            painter.scale(scale, scale);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(0, 0), Q(op.run.text));
            painter.restore();
            break;
        }
        case Op::Kind::Line: {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(1, op.drawWidth));
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(device(op.x1), device(op.y1)),
                             QPointF(device(op.x2), device(op.y2)));
            break;
        }
        case Op::Kind::Picture:
            painter.drawImage(QRectF(QPointF(device(op.x1), device(op.y1)),
                                     QPointF(device(op.x2), device(op.y2))),
                              op.picture.Data()->image);
            break;
        case Op::Kind::NewPage:
            break;
    }
}

bool QtPrinterSurface::Render(QIODevice& out) const {
    QPdfWriter writer(&out);
    writer.setResolution(kPdfResolution);
    writer.setTitle(QStringLiteral("Kordelan"));
    writer.setCreator(QStringLiteral("Kordelan"));
    const double k = kMillimetresPerPoint;
    // A paper within a few points of a standard one is that one (CUPS gives hundredths of mm).
    const QPageSize size(QSizeF(paper_.width * k, paper_.height * k), QPageSize::Millimeter,
                         Q(paper_.name), QPageSize::FuzzyMatch);
    if (!writer.setPageLayout(QPageLayout(
            size, QPageLayout::Portrait,
            QMarginsF(paper_.left * k, paper_.top * k, paper_.right * k, paper_.bottom * k),
            QPageLayout::Millimeter)))
        return false;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Op& op : ops_) {
        if (op.kind != Op::Kind::NewPage)
            Paint(painter, op);
        else if (!writer.newPage())
            return false;
    }
    return painter.end();
}

void QtPrinterSurface::DoEndDoc() {
    // The printer's refusal was thrown at DoBeginDoc; the file is checked again by its
    // replacement.
    if (ops_.empty()) return;
    if (ToFile())
        EndOnFile();
    else
        EndOnPrinter();
    ops_.clear();
}

// A PDF is made in memory and saved as an input file is: written beside its target, read back,
// and put in its place only when complete, so that a failure (a full disk too, which the PDF
// writer would not tell) leaves the previous file, and a link to it, as they were.
void QtPrinterSurface::EndOnFile() {
    FileReplacement file(choice_.outputFile);
    if (!file.Ready()) throw PrintError(FailedReplacement(choice_.outputFile, file));
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !Render(buffer) || !CompletePdf(buffer.data()))
        throw PrintError(UnwritableFile(choice_.outputFile));
    const std::string pdf = buffer.data().toStdString();
    if (!file.Write(pdf) || !file.Commit(pdf))
        throw PrintError(FailedReplacement(choice_.outputFile, file));
}

// The document goes to the print server as a PDF laid out on the printer's paper; the server
// is asked on a thread of its own, which removes the file when done.
void QtPrinterSurface::EndOnPrinter() {
    QTemporaryFile temp(QDir::temp().filePath(QStringLiteral("kordelan-XXXXXX.pdf")));
    temp.setAutoRemove(false);
    const bool rendered = temp.open() && Render(temp) && temp.flush();
    const QString path = temp.fileName();
    temp.close();
    if (!rendered || !CompletePdf(path)) {
        QFile::remove(path);
        throw PrintError("Nie można przygotować wydruku dla drukarki " + DeviceName() + ".");
    }
    const std::string name = choice_.printerName, pdf = path.toStdString();
    // Whichever comes first decides: the server taking the job, or the wait given up. A job taken
    // after the user was told that the printer does not answer is cancelled, so that what the
    // message says holds; one taken before it is told as possibly printed.
    enum Decided : int { kOpen, kTaken, kGivenUp };
    auto decided = std::make_shared<std::atomic<int>>(kOpen);
    const std::optional<std::string> refused = AskBounded<std::string>([name, pdf, decided] {
        return SubmitPdf(name, pdf, "Kordelan", [decided] {
            int open = kOpen;
            return decided->compare_exchange_strong(open, kTaken);
        });
    });
    if (!refused) {
        int open = kOpen;
        if (decided->compare_exchange_strong(open, kGivenUp)) throw PrintError(NoAnswer(name));
        throw PrintError(
            NoAnswer(name) +
            " Zadanie zostało jednak przekazane do drukarki i może zostać wydrukowane.");
    }
    if (!refused->empty()) throw PrintError(*refused);
}

void QtPrinterSurface::DoKillDoc() noexcept {
    // Nothing has reached the printer or the file before EndDoc.
    ops_.clear();
}

void UseQtPrinterSurfaces() {
    SetPrinterSurfaceFactory(
        [](const PrinterChoice& choice) { return std::make_unique<QtPrinterSurface>(choice); });
}

}  // namespace kord
