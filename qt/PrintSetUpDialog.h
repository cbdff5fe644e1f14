#pragma once
// "Ustawienia drukarki": the printer the report goes to and its paper, or a PDF file instead
// (always A4). Only that is offered, since it is all the program keeps.
//
// The form opens at once: the printers are asked of the print server on a thread of their own
// and filled in when they come, and after a bounded wait the form says that the server does not
// answer. A printer chosen earlier that the server no longer has is said to be gone, and nothing
// else is put in its place. The papers of the printer shown are asked the same way; the form
// opens on the paper chosen earlier for that printer, else on its default. The PDF file is named
// through the program's save dialog (which refuses what cannot be written, and names that are not
// UTF-8) and checked again on "OK"; the form never opens it.

#include <QDialog>

#include "platform/Host.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kord {

struct PaperList;
struct PrinterList;

class PrintSetUpDialog : public QDialog {
    Q_OBJECT

  public:
    PrintSetUpDialog(const PrinterChoice& choice, QWidget* parent);
    // The choice as confirmed (the earlier one until then).
    const PrinterChoice& Choice() const { return choice_; }

    void accept() override;

  private:
    void SetStatus(const QString& text);
    void ShowPrinters(const PrinterList* list);
    void AskPapers();
    void ShowPapers(const QString& printer, const PaperList* list);
    void ChooseFile();
    void Refuse(const QString& text);

    PrinterChoice choice_;
    QRadioButton* toPrinter_;
    QComboBox* printers_;
    QComboBox* papers_;
    QLabel* status_;
    QRadioButton* toFile_;
    QLineEdit* file_;
};

}  // namespace kord
