#pragma once

#include "picture/box/face_colour.h"

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace korvanta {

// The colour a definition gives, the face colour being the palette's button colour.
inline QColor colourFromRecord(std::uint32_t colour, const QPalette& palette) {
    if (colour == faceColourValue) {
        return palette.color(QPalette::Button);
    }
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

} // namespace korvanta
