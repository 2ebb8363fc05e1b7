#pragma once

#include "picture/box/face_colour.h"

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace korvanta {

// The system's face colour of 3-D elements in a palette: its button colour. A widget asks its own
// palette, which is the application's unless the widget was given another.
inline QColor faceColour(const QPalette& palette) {
    return palette.color(QPalette::Button);
}

// The colour a definition gives, the face colour being that of the palette.
inline QColor colourFromRecord(std::uint32_t colour, const QPalette& palette) {
    if (colour == faceColourValue) {
        return faceColour(palette);
    }
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

} // namespace korvanta
