#pragma once

namespace korvanta {

enum class DisplayMode { TopLeft = 0, Stretch = 1, FitCentre = 2, AutoSize = 3 };

// Where a picture lands inside a box's client area, in client coordinates.
struct PlacementRect {
    int x, y, width, height;
    bool operator==(const PlacementRect&) const = default;
};

// TopLeft keeps the natural size at the origin; Stretch and AutoSize fill the client area;
// FitCentre centres the picture and reduces it, keeping proportions, only when it does not fit.
PlacementRect placePicture(DisplayMode mode, int clientWidth, int clientHeight, int pictureWidth,
                           int pictureHeight);

} // namespace korvanta
