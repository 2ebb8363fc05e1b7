#pragma once

#include "picture/box/resample.h"
#include "picture/picture.h"

#include <QRect>

class QPainter;

namespace korvanta {

// Draws the whole picture into `target` (logical pixels), touching only what lies in `visible`.
// At the device's own resolution the picture is resampled to target x devicePixelRatio device
// pixels into a temporary image; when that size equals the picture's, its pixels are copied
// unchanged. Pictures with transparency are blended over what is already painted.
void paintPicture(QPainter& painter, const Picture& picture, const QRect& target,
                  const QRect& visible, qreal devicePixelRatio, Resampling resampling);

} // namespace korvanta
