#pragma once

#include "picture/picture.h"

#include <cstddef>
#include <cstdint>

namespace korvanta {

enum class Resampling {
    AreaAverage,    // each target pixel is the average of the source area it covers
    PixelSelection, // rows and columns are dropped or repeated
};

// A part of the target rectangle, in target pixels from its top-left corner.
struct TargetRegion {
    int x, y, width, height;
};

// The vector instructions of the horizontal pass: the widest this processor has, or SSE2 alone,
// which every amd64 processor has. Both give the same pixels.
enum class VectorWidth { Widest, Sse2 };

// Whether the picture's pixel store holds every row its size and layout ask for.
bool hasCompletePixels(const Picture& picture);

// Whether the picture carries its own transparency (icons and cursors).
bool hasAlphaChannel(const Picture& picture);

// Resamples the whole picture as if it were drawn into a targetWidth x targetHeight rectangle and
// writes only `region` of that rectangle: 32-bit 0xAARRGGBB pixels with premultiplied alpha (alpha
// 0xFF for pictures without transparency), `outStride` pixels apart from row to row. Only the
// source rows and columns that reach the region are read. Writes nothing when the picture's pixels
// are incomplete or the region lies outside the target.
void resamplePicture(const Picture& picture, int targetWidth, int targetHeight, TargetRegion region,
                     Resampling resampling, std::uint32_t* out, std::ptrdiff_t outStride,
                     VectorWidth width = VectorWidth::Widest);

} // namespace korvanta
