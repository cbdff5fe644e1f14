/*
 * Maps the program's icon and button sets onto a QMessageBox, runs it modally over the dialog
 * parent, and maps the pressed button back to the program's answer. The text is shown as plain
 * text, and the first button of the set is the default.
 */
#include "qt/MessageBoxes.h"

#include <QMessageBox>

#include "platform/QtString.h"
#include "qt/DialogParent.h"
#include "qt/QtHost.h"

namespace kord {

MsgAnswer ShowMessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) {
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
        case MsgIcon::Exclamation:
            qicon = QMessageBox::Warning;
            break;
        case MsgIcon::Information:
            qicon = QMessageBox::Information;
            break;
        case MsgIcon::Question:
            qicon = QMessageBox::Question;
            break;
        case MsgIcon::Critical:
            qicon = QMessageBox::Critical;
            break;
        case MsgIcon::None:
            break;
    }
    // Ok alone is the fallback for MsgButtons::OK. The default button is Ok for the OK sets and
    // Yes for the Yes sets.
    QMessageBox::StandardButtons qbuttons = QMessageBox::Ok;
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (buttons) {
        case MsgButtons::OK:
            break;
        case MsgButtons::OKCancel:
            qbuttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            qbuttons = QMessageBox::Yes | QMessageBox::No;
            first = QMessageBox::Yes;
            break;
        case MsgButtons::YesNoCancel:
            qbuttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            first = QMessageBox::Yes;
            break;
    }
    // Held for the whole call, so its lifetime spans the box's exec and the mapping of the answer.
    RestoreBelow restore;
    QString body = Q(text);
    // Only CRLF pairs are collapsed; a lone CR stays. With the plain-text format set below, markup
    // in the text is shown as written.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(qicon, title.empty() ? QString::fromLatin1(QtHost::kAppTitle) : Q(title), body,
                    qbuttons, DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(first);
    int result = 0;
    {
        // Raises the nesting depth while exec runs, so a window collection asked for in the
        // meantime waits until the box is gone.
        QtHost::NestedLoop nested;
        result = box.exec();
    }
    switch (result) {
        case QMessageBox::Ok:
            return MsgAnswer::OK;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        default:
            // Closed without a button: what the box's escape would have answered.
            return buttons == MsgButtons::OK      ? MsgAnswer::OK
                   : buttons == MsgButtons::YesNo ? MsgAnswer::No
                                                  : MsgAnswer::Cancel;
    }
}

}  // namespace kord
