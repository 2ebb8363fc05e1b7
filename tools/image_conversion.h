#pragma once

#include "tools/raster_images.h"

#include <QImage>

namespace korvanta::tools {

RgbImage toRgbImage(const QImage& image);
RgbaImage toRgbaImage(const QImage& image);

} // namespace korvanta::tools
