#pragma once

#include <QFont>

namespace korvanta {

// The default GUI font: a CJK face of the system's at 12 pixels, so that eight Chinese characters
// fill 96.
QFont defaultGuiFont();

} // namespace korvanta
