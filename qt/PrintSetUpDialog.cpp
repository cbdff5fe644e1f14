/*
 * Builds the printer form, fills it from print-server answers that arrive later through AskLater,
 * and writes the confirmed choice into choice_ only when accept succeeds. The printer list is
 * asked for once, from the constructor. Each change of the current printer clears the papers and
 * asks for them anew, and ShowPapers drops answers for a printer that is no longer current.
 * Picking in either combo selects the printer option, and choosing a file selects the file option.
 * A cancel leaves choice_ as it was given.
 */
#include "qt/PrintSetUpDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cmath>

#include "platform/FileIO.h"
#include "platform/QtString.h"
#include "qt/BoundedWait.h"
#include "qt/FileDialogs.h"
#include "qt/PrintServer.h"
#include "qt/QtHost.h"

namespace kord {

namespace {

// A paper as the user knows it: its standard name where it has one, and its size.
QString PaperTitle(const PaperLayout& paper) {
    // Points to millimetres at 25.4 / 72. For example, 595.3 × 841.9 points gives about 210 × 297
    // mm.
    const QSizeF mm = QSizeF(paper.width, paper.height) * (25.4 / 72);
    // FuzzyMatch lets a size slightly off a standard one still take its name. With no match the id
    // is Custom, and only the rounded dimensions are shown.
    const QPageSize size(mm, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
    const QString dimensions =
        QStringLiteral("%1 × %2 mm").arg(std::lround(mm.width())).arg(std::lround(mm.height()));
    return size.id() == QPageSize::Custom
               ? dimensions
               : size.name() + QStringLiteral(" (") + dimensions + QLatin1Char(')');
}

}  // namespace

PrintSetUpDialog::PrintSetUpDialog(const PrinterChoice& choice, QWidget* parent)
    : QDialog(parent),
      choice_(choice),
      toPrinter_(new QRadioButton(QStringLiteral("&Drukarka:"), this)),
      printers_(new QComboBox(this)),
      papers_(new QComboBox(this)),
      status_(new QLabel(QStringLiteral("Trwa wyszukiwanie drukarek…"), this)),
      toFile_(new QRadioButton(QStringLiteral("Drukuj do &pliku (PDF):"), this)),
      file_(new QLineEdit(Q(choice.outputFile), this)) {
    setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    toPrinter_->setObjectName(QStringLiteral("toPrinter"));
    printers_->setObjectName(QStringLiteral("printers"));
    printers_->setMinimumContentsLength(28);
    // The earlier choice stands until the list comes, and after a cancel.
    printers_->setPlaceholderText(choice.printerName.empty() ? QStringLiteral("(nie wybrano)")
                                                             : Q(choice.printerName));
    // Both combos stay disabled until the server's answer fills them.
    printers_->setEnabled(false);
    papers_->setObjectName(QStringLiteral("papers"));
    papers_->setEnabled(false);
    auto* paperLabel = new QLabel(QStringLiteral("P&apier:"), this);
    paperLabel->setBuddy(papers_);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    toFile_->setObjectName(QStringLiteral("toFile"));
    file_->setObjectName(QStringLiteral("filename"));
    file_->setReadOnly(true);
    auto* browse = new QPushButton(QStringLiteral("&Zmień…"), this);
    browse->setObjectName(QStringLiteral("browse"));
    (choice.outputFile.empty() ? toPrinter_ : toFile_)->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(toPrinter_, 0, 0);
    grid->addWidget(printers_, 0, 1, 1, 2);
    grid->addWidget(status_, 1, 1, 1, 2);
    grid->addWidget(paperLabel, 2, 0, Qt::AlignRight);
    grid->addWidget(papers_, 2, 1, 1, 2);
    grid->addWidget(toFile_, 3, 0);
    grid->addWidget(file_, 3, 1);
    grid->addWidget(browse, 3, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    connect(buttons, &QDialogButtonBox::accepted, this, &PrintSetUpDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintSetUpDialog::reject);
    connect(browse, &QPushButton::clicked, this, &PrintSetUpDialog::ChooseFile);
    // activated fires only when the user picks, not on setCurrentIndex from ShowPrinters. So only
    // a real pick selects the printer option and clears the status line.
    connect(printers_, &QComboBox::activated, this, [this] {
        toPrinter_->setChecked(true);
        SetStatus({});
    });
    // currentIndexChanged also fires on changes made in code, so papers are asked for both the
    // printer preselected in ShowPrinters and any later pick.
    connect(printers_, &QComboBox::currentIndexChanged, this, &PrintSetUpDialog::AskPapers);
    connect(papers_, &QComboBox::activated, this, [this] { toPrinter_->setChecked(true); });
    // An empty optional, passed on as null, means no answer arrived in time.
    AskLater<PrinterList>(ListPrinters, this, [this](std::optional<PrinterList> list) {
        ShowPrinters(list ? &*list : nullptr);
    });
}

// The line under the printers is there only when it has something to say.
void PrintSetUpDialog::SetStatus(const QString& text) {
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

void PrintSetUpDialog::ShowPrinters(const PrinterList* list) {
    if (!list) {
        SetStatus(QStringLiteral("Serwer wydruku nie odpowiada."));
        return;
    }
    // An unreachable server shows its error and leaves the combo empty and disabled.
    if (!list->answered) {
        SetStatus(Q(list->error));
        return;
    }
    for (const std::string& name : list->names) printers_->addItem(Q(name));
    printers_->setEnabled(!list->names.empty());
    const std::string& wanted =
        choice_.printerName.empty() ? list->defaultName : choice_.printerName;
    // findText gives -1 when the wanted name is absent. No printer is then current, and the
    // placeholder keeps showing the earlier choice.
    printers_->setCurrentIndex(printers_->findText(Q(wanted)));
    // The status says whether the earlier printer vanished, there are no printers, or a pick is
    // still needed. No other printer is put in place of the missing one.
    if (printers_->currentIndex() >= 0)
        SetStatus({});
    else if (!choice_.printerName.empty())
        SetStatus(QStringLiteral("Wybranej drukarki %1 już nie ma. Proszę wybrać inną.")
                      .arg(Q(choice_.printerName)));
    else
        SetStatus(list->names.empty() ? QStringLiteral("Nie ma żadnej drukarki.")
                                      : QStringLiteral("Proszę wybrać drukarkę."));
}

void PrintSetUpDialog::AskPapers() {
    // Cleared before asking, so the previous printer's papers are never shown while the new answer
    // is awaited.
    papers_->clear();
    papers_->setEnabled(false);
    // -1 occurs when no printer matched in ShowPrinters; there is then nothing to ask.
    if (printers_->currentIndex() < 0) return;
    const QString printer = printers_->currentText();
    // The name is captured as a std::string so the worker never touches the widget. The QString is
    // kept to recognise an answer that comes too late.
    AskLater<PaperList>([name = printer.toStdString()] { return ListPapers(name); }, this,
                        [this, printer](std::optional<PaperList> list) {
                            ShowPapers(printer, list ? &*list : nullptr);
                        });
}

void PrintSetUpDialog::ShowPapers(const QString& printer, const PaperList* list) {
    // An answer for a printer no longer shown.
    if (printers_->currentText() != printer || !list) return;
    for (const PaperLayout& paper : list->papers)
        papers_->addItem(PaperTitle(paper), Q(paper.name));
    // The earlier paper is reused only for the printer it was chosen with. findData matches the
    // media name stored as item data, not the shown title.
    const int earlier = printer.toStdString() == choice_.printerName && !choice_.paper.empty()
                            ? papers_->findData(Q(choice_.paper))
                            : -1;
    // With no earlier paper found, the printer's default index is used. When that is -1, no paper
    // is current.
    papers_->setCurrentIndex(earlier >= 0 ? earlier : list->byDefault);
    papers_->setEnabled(papers_->count() > 0);
}

void PrintSetUpDialog::ChooseFile() {
    // The dialog opens on the file chosen before, else on a new one in the documents folder.
    QString start = file_->text();
    if (start.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(folder).exists()) folder = QDir::homePath();
        start = QDir(folder).filePath(QStringLiteral("raport.pdf"));
    }
    const std::optional<std::string> chosen =
        TheHost().FileDialog({.title = "Drukuj do pliku",
                              .initialDir = start.toStdString(),
                              .filters = {{"Pliki PDF (*.pdf)", "*.pdf"}},
                              .save = true});
    // The file dialog gives the focus back to the window below this form.
    raise();
    activateWindow();
    // A cancelled file dialog leaves both the name and the chosen option as they were.
    if (!chosen) return;
    file_->setText(Q(*chosen));
    toFile_->setChecked(true);
}

void PrintSetUpDialog::Refuse(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    // The nesting guard defers window collection while this box is open, as for the host's other
    // modal boxes.
    QtHost::NestedLoop nested;
    box.exec();
}

void PrintSetUpDialog::accept() {
    if (toPrinter_->isChecked()) {
        // When the status line has text, it already explains why no printer is current, and that
        // wording is reused.
        if (printers_->currentIndex() < 0) {
            Refuse(status_->text().isEmpty() ? QStringLiteral("Proszę wybrać drukarkę.")
                                             : status_->text());
            return;
        }
        choice_.printerName = printers_->currentText().toStdString();
        // Papers not known yet (the server has not answered) leave the printer's default.
        choice_.paper = papers_->currentData().toString().toStdString();
        // An empty file marks a printer choice; the constructor reads a non-empty file as the file
        // option.
        choice_.outputFile.clear();
        return QDialog::accept();
    }
    // With no file yet, the save dialog opens. A cancel there leaves the name empty, and the form
    // stays open.
    if (file_->text().isEmpty()) ChooseFile();
    const QString file = file_->text();
    if (file.isEmpty()) return;
    // The file may have become something else since it was chosen (a pipe, a folder).
    if (const QString why = SaveNameRefusal(file, ReplaceableTarget(file.toStdString()));
        !why.isEmpty()) {
        // The form stays open so another file can be chosen.
        Refuse(why);
        return;
    }
    // The printer name and paper are kept, so switching back to the printer later starts from
    // them.
    choice_.outputFile = file.toStdString();
    QDialog::accept();
}

}  // namespace kord
