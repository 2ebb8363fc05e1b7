#pragma once

namespace korvanta {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct FrameExtents {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameExtents&) const = default;
};

// Top-left corner of a window of the given outer size centred on the screen, each half with the
// fraction dropped.
Point centredPosition(Size screen, Size outer);

// The client area is what the frame leaves of the outer size, never less than nothing.
Size clientSizeInside(Size outer, FrameExtents frame);

} // namespace korvanta
