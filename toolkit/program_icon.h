#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace korvanta {

// The icon of every window that has none of its own, from the bytes of an icon file; the images
// are taken at 32 x 32 (large) and 16 x 16 (small).
void setProgramIcon(std::span<const std::uint8_t> iconFile);
QIcon programIcon();

} // namespace korvanta
