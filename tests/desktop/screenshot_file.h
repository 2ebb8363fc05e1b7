#pragma once

#include "tests/support/desktop/rect.h"
#include "tests/support/desktop/screen_image.h"

#include <QString>

namespace korvanta::desktop {

// Writes the part of the screen as a PNG file, for a person to look at; false when it could not.
bool savePng(const ScreenImage& screen, Rect area, const QString& path);

} // namespace korvanta::desktop
