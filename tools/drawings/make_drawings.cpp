// Draws the section drawings of the input window, the anchorage drawing and the logo.
//
// The input window shows each drawing unscaled in a picture box of about 270 x 200 px and the
// report prints it at its own size, so every picture is drawn at its final pixel size; nothing
// is scaled afterwards. Usage: make_drawings <drawings folder> <logo png>.

#include "tools/drawings/AnchorageDrawing.h"
#include "tools/drawings/Logo.h"
#include "tools/drawings/SectionDrawings.h"

#include <QGuiApplication>
#include <QString>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: make_drawings <drawings folder> <logo png>\n";
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    using kord::Form;
    using kord::Wrap;
    bool ok = true;
    ok = kord::flexureT(dir) && ok;
    ok = kord::flexureRect(dir) && ok;
    ok = kord::shear(dir, QStringLiteral("shear-1.jpg"), Wrap::Open, Form::Sheet) && ok;
    ok = kord::shear(dir, QStringLiteral("shear-2.jpg"), Wrap::Open, Form::Strips) && ok;
    ok = kord::shear(dir, QStringLiteral("shear-3.jpg"), Wrap::Closed, Form::Sheet) && ok;
    ok = kord::shear(dir, QStringLiteral("shear-4.jpg"), Wrap::Closed, Form::Strips) && ok;
    ok = kord::confinementRect(dir) && ok;
    ok = kord::confinementCircle(dir) && ok;
    ok = kord::bond(dir) && ok;
    ok = kord::logo(QString::fromLocal8Bit(argv[2])) && ok;
    return ok ? 0 : 1;
}
