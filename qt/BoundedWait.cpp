#include "qt/BoundedWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <thread>

#include "qt/QtHost.h"

namespace kord {

namespace {

double g_wait = 5;
// How often the UI thread looks whether the answer has come.
constexpr int kPollMs = 5;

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
    // The thread only sets the flag: it calls nothing of Qt, so one that outlives the program's
    // windows (a server that answers only at exit) touches nothing that is gone.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread([work = std::move(work), finished] {
        // An exception must not end the program from a thread of its own: the question is then
        // left without an answer, as one that came too late.
        try {
            work();
        } catch (...) {
        }
        finished->store(true);
    }).detach();
    auto* watch = new QTimer(context);
    QElapsedTimer started;
    started.start();
    const auto limit = static_cast<qint64>(std::lround(seconds * 1000));
    QObject::connect(watch, &QTimer::timeout, context,
                     [watch, finished, started, limit, done = std::move(done)] {
                         const bool answered = finished->load();
                         if (!answered && !started.hasExpired(limit)) return;
                         watch->stop();
                         watch->deleteLater();
                         done(answered);
                     });
    watch->start(kPollMs);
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
