#pragma once

#include <QString>

namespace kord {

// The anchorage drawing: the laminate on the soffit of a beam ending short of the support, with
// its anchorage length up to section A. Written as bond.jpg into the drawings folder; false if
// it could not be.
bool bond(const QString& dir);

}  // namespace kord
