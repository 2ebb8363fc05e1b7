/*
 * Clips the asked area to the screen and copies that part pixel by pixel into an image saved as
 * PNG.
 */
#include "tests/desktop/screenshot_file.h"

#include <QImage>
#include <algorithm>

namespace korvanta::desktop {

bool savePng(const ScreenImage& screen, Rect area, const QString& path) {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    // The right edge counts from the unclipped x: x -5 with width 20 keeps columns 0 to 14.
    const int right = std::min(area.x + area.width, screen.width);
    const int bottom = std::min(area.y + area.height, screen.height);
    if (right <= left || bottom <= top) {
        return false;
    }
    QImage image(right - left, bottom - top, QImage::Format_RGB32);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            image.setPixel(x - left, y - top, screen.at(x, y));
        }
    }
    return image.save(path, "PNG");
}

} // namespace korvanta::desktop
