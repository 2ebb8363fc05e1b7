#pragma once

#include <QFont>
#include <QString>

namespace korvanta {

// The default GUI font: the system's Chinese interface face at 12 pixels, so that eight Chinese
// characters fill 96.
QFont defaultGuiFont();

// That face, which each system names its own.
QString guiFontFamily();

} // namespace korvanta
