#pragma once

#include <QString>

namespace kord {

// The logo: two laminate strips meeting in a V over a grey member, on white. Written as a PNG
// to path; false if it could not be.
bool logo(const QString& path);

}  // namespace kord
