#pragma once

#include "tools/byte_output.h"
#include "tools/raster_images.h"

#include <array>
#include <span>

namespace korvanta::tools {

struct JpegMarker {
    int code; // e.g. 0xE1 for APP1
    Bytes payload;
};

struct JpegLayout {
    int jfifMinorVersion = 1;
    int densityUnit = 0; // 0: aspect ratio only, 1: dots per inch
    int density = 1;
    bool chromaSubsampled = true; // 4:2:0; otherwise 4:4:4
    unsigned restartInterval = 0; // in MCUs, 0 for none
    bool adobeMarker = false;
    bool tablesGrouped = false; // all quantisation tables in one DQT, all Huffman tables in one DHT
    std::vector<JpegMarker> markers; // written right after the JFIF (and Adobe) segment
};

// The two quantisation tables, luma then chroma, 64 entries each in natural order, 1 to 255.
using JpegQuantisation = std::array<unsigned, 128>;

// The standard tables scaled by scalePercent, then the last finerEntries entries (of luma, then
// of chroma) one step finer: small steps in finerEntries give small steps in the file length.
JpegQuantisation scaledQuantisation(int scalePercent, int finerEntries);

// Samples as the encoder takes them: interleaved, rows top first, three components (red, green,
// blue) or one (grey).
struct JpegSamples {
    int width = 0;
    int height = 0;
    int components = 3;
    std::span<const std::uint8_t> samples;
};

// A baseline, Huffman-coded JPEG file with the standard Huffman tables: three YCbCr components
// from RGB samples, or one from grey samples (the luma table; the chroma layout does not apply).
// Throws std::runtime_error with libjpeg's message when it refuses the samples or the layout.
Bytes encodeJpeg(const JpegSamples& samples, const JpegLayout& layout,
                 const JpegQuantisation& quantisation);
Bytes encodeJpeg(const RgbImage& image, const JpegLayout& layout,
                 const JpegQuantisation& quantisation);

// Rewrites a JPEG file so that all DQT segments before the first scan become one DQT segment, and
// likewise all DHT segments; the merged segment stands where the first of its kind stood.
Bytes groupTableSegments(const Bytes& jpeg);

} // namespace korvanta::tools
