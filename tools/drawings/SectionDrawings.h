#pragma once

// The section drawings of the input window, one per kind of strengthening: flexure (a T and a
// rectangle), shear (open or closed wrap, sheet or strips) and confinement (a rectangular and a
// circular column). Each is written as a JPEG into the drawings folder; false if it could not be.

#include <QString>

namespace kord {

enum class Wrap { Open, Closed };
enum class Form { Sheet, Strips };

bool flexureT(const QString& dir);
bool flexureRect(const QString& dir);
bool shear(const QString& dir, const QString& name, Wrap wrap, Form form);
bool confinementRect(const QString& dir);
bool confinementCircle(const QString& dir);

}  // namespace kord
