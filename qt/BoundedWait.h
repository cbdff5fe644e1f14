#pragma once
// Questions to a server that may never answer (the print server) are asked on a thread of their
// own, and the window waits for the answer only so long: its event loop runs meanwhile, so it
// repaints, and a server that hangs costs the user seconds, not minutes. A question left
// unanswered runs on to its end; its late answer is dropped.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace kord {

// How long the program waits for the print server before it tells the user that it does not
// answer (seconds). Tests shorten it.
double PrintServerWait();
void SetPrintServerWait(double seconds);

// Runs `work` on a thread of its own; `done` is called on the UI thread with true once it has
// finished, or with false when `seconds` pass first. It is not called when `context` has gone.
void RunInBackground(std::function<void()> work, double seconds, QObject* context,
                     std::function<void(bool finished)> done);

// Runs `work` on a thread of its own and waits at most `seconds` for it in a local event loop:
// the windows repaint, and input made meanwhile is dropped rather than fired later. False when
// it did not finish in time.
bool WaitInBackground(std::function<void()> work, double seconds);

// The answer of `ask`, or nullopt when it did not come in time.
template <class R>
std::optional<R> AskBounded(std::function<R()> ask, double seconds = PrintServerWait()) {
    auto answer = std::make_shared<std::optional<R>>();
    if (!WaitInBackground([ask = std::move(ask), answer] { *answer = ask(); }, seconds))
        return std::nullopt;
    return *answer;
}

// `done` gets the answer of `ask` on the UI thread, or nullopt when it did not come in time.
template <class R>
void AskLater(std::function<R()> ask, QObject* context, std::function<void(std::optional<R>)> done,
              double seconds = PrintServerWait()) {
    auto answer = std::make_shared<std::optional<R>>();
    RunInBackground([ask = std::move(ask), answer] { *answer = ask(); }, seconds, context,
                    [answer, done = std::move(done)](bool finished) {
                        done(finished ? *answer : std::nullopt);
                    });
}

}  // namespace kord
