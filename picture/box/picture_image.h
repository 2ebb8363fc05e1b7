#pragma once

#include "picture/picture.h"

#include <QImage>

namespace korvanta {

// A QImage over the picture's own pixels, without copying them; valid while the picture lives
// unchanged. A null image when the pixel store is incomplete.
QImage imageOverPicture(const Picture& picture);

} // namespace korvanta
