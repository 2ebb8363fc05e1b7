#pragma once

namespace korvanta::desktop {

// An area of the screen or of a window, in pixels.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

} // namespace korvanta::desktop
