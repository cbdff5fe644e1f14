#include "qt/QtHost.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "platform/QtString.h"
#include "platform/Window.h"
#include "qt/DialogParent.h"
#include "qt/FileDialogs.h"
#include "qt/FontDialog.h"
#include "qt/HelpViewer.h"
#include "qt/KeptWidgets.h"
#include "qt/MessageBoxes.h"
#include "qt/PrintSetUpDialog.h"
#include "qt/QtBinding.h"

namespace kord {

namespace {

int g_nestedDepth = 0;
bool g_collectPending = false;
bool g_collectWanted = false;

// Deleted with deleteLater, which Qt delivers only once the event that posted it is over and
// control is back in the loop that was running then: the unloaded window's own handler has
// returned by the time it is destroyed.
class Collector : public QObject {
  public:
    ~Collector() override {
        g_collectPending = false;
        if (g_nestedDepth > 0) {
            // A modal window or message box is open: its caller may still hold a retired window.
            g_collectWanted = true;
            return;
        }
        Forms::Collect();
    }
};

class ModalWatch : public WindowObserver {
  public:
    explicit ModalWatch(QEventLoop& loop) : loop_(loop) {}
    void ControlChanged(Control&, Prop) override {}
    void WindowChanged(Window&, WindowEvent e) override {
        if (e == WindowEvent::Hidden || e == WindowEvent::Unloaded) loop_.quit();
    }

  private:
    QEventLoop& loop_;
};

}  // namespace

QtHost::QtHost() {
    KeepNoQtSettings();
}

QtHost::~QtHost() {
    while (busyDepth_ > 0) SetBusy(false);
    KeptWidgets::Drop();
}

QtHost::NestedLoop::NestedLoop() {
    ++g_nestedDepth;
}

QtHost::NestedLoop::~NestedLoop() {
    if (--g_nestedDepth == 0 && g_collectWanted) {
        g_collectWanted = false;
        ScheduleCollect();
    }
}

int QtHost::NestedDepth() {
    return g_nestedDepth;
}

void QtHost::ScheduleCollect() {
    if (g_collectPending) return;
    g_collectPending = true;
    (new Collector)->deleteLater();
}

void QtHost::WindowCreated(Window& w) {
    // The binding lives as long as the window is loaded and deletes itself on unload.
    new QtBinding(w);
}

MsgAnswer QtHost::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) {
    return ShowMessageBox(text, buttons, icon, title);
}

void QtHost::RunModal(Window& w) {
    if (!w.IsLoaded() || !w.IsVisible()) return;
    QtBinding* binding = QtBinding::Of(w);
    RestoreBelow restore(binding);
    QEventLoop loop;
    ModalWatch watch(loop);
    w.AddObserver(&watch);
    {
        NestedLoop nested;
        loop.exec(QEventLoop::DialogExec);
    }
    // The window is at worst retired by now, never destroyed: collection waits for the loops.
    w.RemoveObserver(&watch);
}

std::optional<std::string> QtHost::FileDialog(const FileDialogRequest& r) {
    return RunFileDialog(r);
}

bool QtHost::ChoosePrinter(PrinterChoice& choice) {
    RestoreBelow restore;
    PrintSetUpDialog dialog(choice, DialogParent());
    int result = 0;
    {
        NestedLoop nested;
        result = dialog.exec();
    }
    if (result != QDialog::Accepted) return false;
    // The choice stays with the program; the system's default printer is left alone.
    choice = dialog.Choice();
    return true;
}

bool QtHost::ChooseFont(Font& font, int minSize, int maxSize) {
    return RunFontDialog(font, minSize, maxSize);
}

bool QtHost::ShowHelp(const std::string& path) {
    return ShowHelpWindow(help_, path);
}

bool QtHost::OpenDocument(const std::string& path) {
    const QString file = Q(path);
    return QFileInfo::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void QtHost::SetBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        if (--busyDepth_ == 0) QGuiApplication::restoreOverrideCursor();
    }
}

void QtHost::Quit() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

}  // namespace kord
