#pragma once

#include <QImage>

namespace korvanta::tools {

// The banner across the top of the main window: the program's name, 592 x 72.
QImage drawBanner();

// The program icon, a coil of enamelled wire, drawn for one square size; premultiplied alpha.
QImage drawIcon(int size);

} // namespace korvanta::tools
