#pragma once
// The help window: the help file's HTML in a window of its own beside the window that asks.

#include <QPointer>
#include <QTextBrowser>
#include <string>

namespace kord {

// Shows the file at `path` in `help`, made on first use and brought to the front when asked
// again; false when the file cannot be read.
bool ShowHelpWindow(QPointer<QTextBrowser>& help, const std::string& path);

}  // namespace kord
