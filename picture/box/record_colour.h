#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace korvanta {

// In the colours of window and element definitions, 0xFF000000 stands for the system's face
// colour of 3-D elements; any other value is 0x00BBGGRR.
inline constexpr std::uint32_t faceColourValue = 0xFF000000u;

// The colour a definition gives, the face colour being the palette's button colour.
inline QColor colourFromRecord(std::uint32_t colour, const QPalette& palette) {
    if (colour == faceColourValue) {
        return palette.color(QPalette::Button);
    }
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

} // namespace korvanta
