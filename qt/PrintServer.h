#pragma once
// What the program asks the print server (CUPS, at CUPS_SERVER or the system's own): the
// printers, one printer's state and default paper, and a PDF to print. Each call may wait on the
// server as long as CUPS lets it (a minute and more on a server that hangs): call them through
// BoundedWait, never on the UI thread directly. The texts are for the user (Polish).

#include <functional>
#include <string>
#include <vector>

namespace kord {

struct PrinterList {
    bool answered = false;  // false: the server could not be reached (`error` says why)
    std::vector<std::string> names;
    std::string defaultName;  // empty when the server names none
    std::string error;
};
PrinterList ListPrinters();

// A paper and the part of it a printer prints on, in points.
struct PaperLayout {
    std::string name;
    double width = 0, height = 0;
    double left = 0, top = 0, right = 0, bottom = 0;  // the unprintable borders
};

struct PrinterState {
    // The reason it cannot print (for the user), empty when it can.
    std::string refusal;
    PaperLayout paper;
};
// The printer's state and the paper asked for by its media name, or its default paper (the
// user's own default first) when none is asked for.
PrinterState AskPrinter(const std::string& name, const std::string& paper = {});

// The papers a printer takes, and which is its default.
struct PaperList {
    std::vector<PaperLayout> papers;
    int byDefault = -1;
};
PaperList ListPapers(const std::string& name);

// Sends the PDF as a job named `title` to the printer and checks the job's state: empty when
// the printer took it, else why not. The file is removed in any case. Once the server has taken
// the job, `keep` is asked whether it is still wanted; when not (the user was told that nothing
// was printed), the job is cancelled.
std::string SubmitPdf(const std::string& name, const std::string& pdf, const std::string& title,
                      const std::function<bool()>& keep);

}  // namespace kord
