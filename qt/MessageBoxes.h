#pragma once
// The program's message boxes: plain text, on the window that asks, with its buttons and icon.

#include <string>

#include "platform/Host.h"

namespace kord {

// Shows the box and waits for the answer; closing it answers what its Esc would.
MsgAnswer ShowMessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title);

}  // namespace kord
