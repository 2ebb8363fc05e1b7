#include "toolkit/window_placement.h"

#include <algorithm>

namespace korvanta {

Point centredPosition(Size screen, Size outer) {
    return {(screen.width - outer.width) / 2, (screen.height - outer.height) / 2};
}

Size clientSizeInside(Size outer, FrameExtents frame) {
    return {std::max(0, outer.width - frame.left - frame.right),
            std::max(0, outer.height - frame.top - frame.bottom)};
}

} // namespace korvanta
