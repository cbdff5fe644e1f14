#pragma once
// The report font's dialog: Qt's own, offering only TrueType faces that write Polish, in sizes
// between its limits.

#include <QString>

#include "platform/Control.h"

namespace kord {

// Lets the user choose `font` within the sizes given; false when cancelled.
bool RunFontDialog(Font& font, int minSize, int maxSize);

// An installed TrueType face with every Polish letter, which the report may be set in.
bool TrueTypePolishFace(const QString& family);

}  // namespace kord
