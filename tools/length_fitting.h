#pragma once

#include "tools/gif_writer.h"
#include "tools/jpeg_encoder.h"
#include "tools/jpeg_metadata.h"

namespace korvanta::tools {

// A JPEG file to be made exactly targetLength bytes long: the quantisation is chosen so that the
// coded data falls just short, and the Exif segment (markers[exifMarker]) takes up the rest.
struct JpegToFit {
    RgbImage image;
    JpegLayout layout;
    std::size_t exifMarker = 0;
    ExifFields exif;
    std::size_t targetLength = 0;
};

Bytes fitJpegToLength(const JpegToFit& request);

// A GIF of exactly targetLength bytes: the code stream is cut into as many sub-blocks as the
// length needs, with the LZW dictionary cleared more often when the stream is too short for
// that.
Bytes fitGifToLength(const IndexedImage& image, std::size_t targetLength);

} // namespace korvanta::tools
