#include "qt/BoundedWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <thread>

#include "qt/QtHost.h"

namespace kord {

namespace {

double g_wait = 5;

// Drops the user's input while the window waits, with the hourglass showing: a click made then
// would otherwise fire once the wait is over, on whatever the window shows by then.
class InputHold : public QObject {
  public:
    InputHold() {
        qApp->installEventFilter(this);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~InputHold() override {
        QGuiApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::Close:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

double PrintServerWait() {
    return g_wait;
}

void SetPrintServerWait(double seconds) {
    g_wait = seconds;
}

void RunInBackground(std::function<void()> work, double seconds, QObject* context,
                     std::function<void(bool)> done) {
    // Touched on the UI thread only: whichever of the answer and the time-out comes first.
    auto settle = std::make_shared<std::function<void(bool)>>(
        [context = QPointer<QObject>(context), done = std::move(done)](bool finished) mutable {
            if (!done) return;
            const auto call = std::exchange(done, nullptr);
            if (context) call(finished);
        });
    QTimer::singleShot(static_cast<int>(std::lround(seconds * 1000)), qApp,
                       [settle] { (*settle)(false); });
    std::thread([work = std::move(work), settle] {
        work();
        QMetaObject::invokeMethod(
            qApp, [settle] { (*settle)(true); }, Qt::QueuedConnection);
    }).detach();
}

bool WaitInBackground(std::function<void()> work, double seconds) {
    QEventLoop loop;
    std::optional<bool> finished;
    RunInBackground(std::move(work), seconds, &loop, [&](bool f) {
        finished = f;
        loop.quit();
    });
    InputHold hold;
    QtHost::NestedLoop nested;
    if (!finished) loop.exec();
    return finished.value_or(false);
}

}  // namespace kord
