#include "picture/box/placement.h"

namespace korvanta {

namespace {

PlacementRect fitCentred(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight) {
    int x = 0;
    int y = 0;
    int availableWidth = clientWidth;
    int availableHeight = clientHeight;
    if (pictureWidth <= clientWidth) {
        x = (clientWidth - pictureWidth) / 2;
        availableWidth = pictureWidth;
    }
    if (pictureHeight <= clientHeight) {
        y = (clientHeight - pictureHeight) / 2;
        availableHeight = pictureHeight;
    }
    if (pictureWidth <= availableWidth && pictureHeight <= availableHeight) {
        return {x, y, pictureWidth, pictureHeight};
    }
    // The two centring steps are kept apart on purpose: together they can differ by one pixel
    // from centring the reduced size in one step.
    const double widthRatio = double(availableWidth) / double(pictureWidth);
    const double heightRatio = double(availableHeight) / double(pictureHeight);
    const double ratio = widthRatio < heightRatio ? widthRatio : heightRatio;
    const int width = int(double(pictureWidth) * ratio);
    const int height = int(double(pictureHeight) * ratio);
    return {x + (availableWidth - width) / 2, y + (availableHeight - height) / 2, width, height};
}

} // namespace

PlacementRect placePicture(DisplayMode mode, int clientWidth, int clientHeight, int pictureWidth,
                           int pictureHeight) {
    switch (mode) {
    case DisplayMode::TopLeft:
        return {0, 0, pictureWidth, pictureHeight};
    case DisplayMode::Stretch:
    case DisplayMode::AutoSize:
        return {0, 0, clientWidth, clientHeight};
    case DisplayMode::FitCentre:
        if (pictureWidth <= 0 || pictureHeight <= 0) {
            return {0, 0, 0, 0};
        }
        return fitCentred(clientWidth, clientHeight, pictureWidth, pictureHeight);
    }
    return {0, 0, 0, 0};
}

} // namespace korvanta
