#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace korvanta {

// The icon of every window that has none of its own, from the bytes of an icon file: its 32 x 32
// image as the large icon, and that image reduced to 16 x 16 as the small one. No icon when the
// file has no 32 x 32 image.
void setProgramIcon(std::span<const std::uint8_t> iconFile);
QIcon programIcon();

} // namespace korvanta
