#pragma once

#include "picture/picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Small writers of picture files for tests, seeds and benchmarks. They share the asset writers'
// byte output, bit packing and JPEG encoder (tools/); the file layouts are their own, since a test
// sets the fields the asset writers fix, to make unusual and broken files.
namespace korvanta::builders {

using Bytes = std::vector<std::uint8_t>;

// 0xRRGGBB of pixel (x, y) of a decoded Rgb24 or Rgba32 picture (alpha left out).
std::uint32_t rgbAt(const Picture& picture, int x, int y);

// Any depth, compression field, colour count and pixel offset, where tools/bmp_writer writes the
// two bitmaps the program ships.
struct BmpLayout {
    BmpLayout(int width, int height, int bitsPerPixel, std::vector<std::uint32_t> colourTable,
              std::vector<std::uint32_t> pixels, std::uint32_t coloursUsed = 0)
        : width(width), height(height), bitsPerPixel(bitsPerPixel),
          colourTable(std::move(colourTable)), pixels(std::move(pixels)), coloursUsed(coloursUsed) {
    }
    int width = 0;
    int height = 0; // negative: top-down
    int bitsPerPixel = 24;
    std::vector<std::uint32_t> colourTable; // 0xRRGGBB
    std::vector<std::uint32_t> pixels;      // top row first: indexes, or 0xRRGGBB
    std::uint32_t coloursUsed = 0;
    std::uint32_t compression = 0;
    std::optional<std::uint32_t> dataOffset; // default: right after the colour table
};
Bytes makeBmp(const BmpLayout& bitmap);

// The colour of palette index i in the files the builders write.
std::uint32_t sampleColour(int index);

// GIF streams block by block, in any order, with local tables, interlace, any code size and raw
// code bytes, where tools/gif_writer writes one fixed layout.
class GifWriter {
  public:
    GifWriter& header(int width, int height, int globalColours, int background = 0,
                      const char* signature = "GIF89a");
    GifWriter& graphicControl(int disposal, bool transparent, int transparentIndex, int delay);
    GifWriter& extension(std::uint8_t label, const Bytes& payload);
    struct Image {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> indexes; // top row first
        int localColours = 0;              // 0: no local table
        bool interlaced = false;
        int minimumCodeSize = 8;
        bool clearWhenFull = true;
    };
    GifWriter& image(const Image& image);
    // An image descriptor followed by the given code bytes as sub-blocks.
    GifWriter& rawImage(int width, int height, int minimumCodeSize, const Bytes& codes,
                        std::uint8_t flags = 0);
    GifWriter& byte(std::uint8_t value);
    GifWriter& trailer();
    const Bytes& bytes() const { return bytes_; }

  private:
    void colourTable(int entries, int offset);
    void subBlocks(const Bytes& data);
    Bytes bytes_;
};

// A GIF LZW code stream for the indexes, with a clear code at the start.
Bytes lzwEncode(const std::vector<std::uint8_t>& indexes, int minimumCodeSize,
                bool clearWhenFull = true);

// Packs codes of the given sizes, least significant bit first.
Bytes packCodes(const std::vector<std::pair<unsigned, unsigned>>& codesAndSizes);

struct JpegSettings {
    JpegSettings(int width, int height, int components, std::vector<std::uint8_t> samples,
                 int quality = 90, bool fullChroma = false, int restartInterval = 0)
        : width(width), height(height), components(components), samples(std::move(samples)),
          quality(quality), fullChroma(fullChroma), restartInterval(restartInterval) {}
    int width = 0;
    int height = 0;
    int components = 3;
    std::vector<std::uint8_t> samples; // interleaved, top row first
    int quality = 90;
    bool fullChroma = false; // 4:4:4 instead of 4:2:0
    int restartInterval = 0; // in MCUs
};
// Through the asset writers' encoder, with libjpeg's tables for the quality.
Bytes encodeJpeg(const JpegSettings& settings);
// Only the quantisation and Huffman tables, no image.
Bytes jpegTablesOnly();

// Test card: gradients with lines, in interleaved RGB or grey.
std::vector<std::uint8_t> testCard(int width, int height, int components);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};
// Decodes with libjpeg directly from memory, grey expanded to RGB.
std::optional<RgbImage> referenceJpegDecode(const Bytes& jpeg);

// The directory may claim a size and colour count its image does not have, and images are given
// as bytes of any depth, with or without a mask, where tools/ico_writer writes 32-bit images only.
struct IconEntry {
    int directoryWidth = 32;
    int directoryColours = 0;
    Bytes image;
};
Bytes makeIconFile(int type, const std::vector<IconEntry>& entries);
// A bitmap of an icon: colour rows then the mask, both bottom-up.
struct IconBitmapLayout {
    IconBitmapLayout(int width, int height, int bitsPerPixel,
                     std::vector<std::uint32_t> colourTable = {})
        : width(width), height(height), bitsPerPixel(bitsPerPixel),
          colourTable(std::move(colourTable)) {}
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;
    std::vector<std::uint32_t> colourTable; // for indexed depths
    std::vector<std::uint32_t> pixels;      // indexes, or 0xAARRGGBB
    std::vector<bool> mask;                 // top row first; true hides the pixel
    bool withMask = true;
};
Bytes makeIconBitmap(const IconBitmapLayout& bitmap);

Bytes makePcx8(int width, int height, const std::vector<std::uint8_t>& indexes);
Bytes makePcx1(int width, int height, const std::vector<bool>& whitePixels);

} // namespace korvanta::builders
