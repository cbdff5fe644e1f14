#pragma once
// The open and save dialogs: Qt's own on every desktop, refusing a name that cannot be used with
// its reason; and the Qt settings those dialogs would otherwise keep between runs.

#include <QString>
#include <optional>
#include <string>

#include "platform/FileIO.h"
#include "platform/Host.h"

namespace kord {

// The file chosen, or nothing when the user cancels.
std::optional<std::string> RunFileDialog(const FileDialogRequest& r);

// A name that the dialog shows with U+FFFD stands for bytes that are not UTF-8.
bool UnreadableName(const QString& path);

// Why a file cannot be saved under the name `file` (whose end of links is `target`), as the save
// dialog says it; empty when it can.
QString SaveNameRefusal(const QString& file, const SaveTarget& target);

// Qt's file dialog, ours or the one the print dialog opens for its output file, reads and writes
// its history, last folder and view in the user's settings of "QtProject". The program keeps no
// settings between runs: the user's Qt settings go to a folder that cannot exist (a path under
// /dev/null), so nothing is read from or written to the user's files.
void KeepNoQtSettings();

}  // namespace kord
