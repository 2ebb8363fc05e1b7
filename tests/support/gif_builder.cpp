/*
 * Assembles GIF streams byte by byte, so that a test can choose each field, including combinations
 * an ordinary encoder would not write. The writer's methods share one buffer, append to it and
 * return the writer for chaining; the caller's order of calls is the order in the stream. Pixel
 * data reaches the buffer either through lzwEncode, which compresses palette indexes, or as
 * ready-made code bytes, such as those from packCodes. Both kinds are then cut into
 * length-prefixed sub-blocks.
 */
#include "tests/support/picture_builders.h"

#include "tests/support/builder_bytes.h"
#include "tools/gif_code_writer.h"

#include <map>

namespace korvanta::builders {

GifWriter& GifWriter::header(int width, int height, int globalColours, int background,
                             const char* signature) {
    // Assigning replaces whatever the buffer held, so the header has to come first. Exactly six
    // characters are copied, and signature must have at least that many.
    bytes_.assign(signature, signature + 6);
    appendLittleEndian16(bytes_, unsigned(width));
    appendLittleEndian16(bytes_, unsigned(height));
    int sizeBits = 0;
    // A GIF colour table holds 2 << sizeBits entries, so the count is rounded up to a power of
    // two: 5 colours give sizeBits 2 and a table of 8. The field has three bits, which limits a
    // table to 256 colours.
    while (globalColours > (2 << sizeBits)) {
        ++sizeBits;
    }
    bytes_.push_back(std::uint8_t((globalColours > 0 ? 0x80 : 0) | 0x70 | sizeBits));
    bytes_.push_back(std::uint8_t(background));
    bytes_.push_back(0);
    if (globalColours > 0) {
        colourTable(2 << sizeBits, 0);
    }
    return *this;
}

void GifWriter::colourTable(int entries, int offset) {
    for (int i = 0; i < entries; ++i) {
        const std::uint32_t colour = sampleColour(i + offset);
        bytes_.push_back(std::uint8_t(colour >> 16));
        bytes_.push_back(std::uint8_t(colour >> 8));
        bytes_.push_back(std::uint8_t(colour));
    }
}

void GifWriter::subBlocks(const Bytes& data) {
    // A sub-block's length has to fit one byte: 300 bytes become blocks of 255 and 45, then the
    // zero that ends the chain. Empty data leaves just that zero.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        bytes_.push_back(std::uint8_t(length));
        bytes_.insert(bytes_.end(), data.begin() + at, data.begin() + at + length);
    }
    bytes_.push_back(0);
}

GifWriter& GifWriter::graphicControl(int disposal, bool transparent, int transparentIndex,
                                     int delay) {
    bytes_.insert(bytes_.end(), {0x21, 0xF9, 4});
    // The disposal method sits above the two lowest bits, so disposal 2 with transparency gives 9.
    // The index below is written even when transparent is false.
    bytes_.push_back(std::uint8_t(disposal << 2 | (transparent ? 1 : 0)));
    appendLittleEndian16(bytes_, unsigned(delay));
    bytes_.push_back(std::uint8_t(transparentIndex));
    bytes_.push_back(0);
    return *this;
}

GifWriter& GifWriter::extension(std::uint8_t label, const Bytes& payload) {
    bytes_.push_back(0x21);
    bytes_.push_back(label);
    subBlocks(payload);
    return *this;
}

GifWriter& GifWriter::image(const Image& image) {
    bytes_.push_back(0x2C);
    appendLittleEndian16(bytes_, unsigned(image.left));
    appendLittleEndian16(bytes_, unsigned(image.top));
    appendLittleEndian16(bytes_, unsigned(image.width));
    appendLittleEndian16(bytes_, unsigned(image.height));
    int sizeBits = 0;
    while (image.localColours > (2 << sizeBits)) {
        ++sizeBits;
    }
    bytes_.push_back(std::uint8_t((image.localColours > 0 ? 0x80 | sizeBits : 0) |
                                  (image.interlaced ? 0x40 : 0)));
    if (image.localColours > 0) {
        // The local table starts at sample 100, where the global one starts at sample 0.
        colourTable(2 << sizeBits, 100);
    }
    std::vector<std::uint8_t> stored = image.indexes;
    if (image.interlaced) {
        stored.clear();
        // Interlaced rows are stored in four passes. For a height of 10 the order is 0, 8, then 4,
        // then 2, 6, then 1, 3, 5, 7, 9. The caller gives the indexes from top to bottom, width
        // times height of them.
        const int starts[4] = {0, 4, 2, 1};
        const int steps[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = starts[pass]; y < image.height; y += steps[pass]) {
                stored.insert(stored.end(), image.indexes.begin() + y * image.width,
                              image.indexes.begin() + (y + 1) * image.width);
            }
        }
    }
    bytes_.push_back(std::uint8_t(image.minimumCodeSize));
    subBlocks(lzwEncode(stored, image.minimumCodeSize, image.clearWhenFull));
    return *this;
}

GifWriter& GifWriter::rawImage(int width, int height, int minimumCodeSize, const Bytes& codes,
                               std::uint8_t flags) {
    bytes_.push_back(0x2C);
    appendLittleEndian16(bytes_, 0);
    appendLittleEndian16(bytes_, 0);
    appendLittleEndian16(bytes_, unsigned(width));
    appendLittleEndian16(bytes_, unsigned(height));
    // The flags go out as given and no colour table follows, whatever they announce; the codes are
    // not checked either.
    bytes_.push_back(flags);
    bytes_.push_back(std::uint8_t(minimumCodeSize));
    subBlocks(codes);
    return *this;
}

GifWriter& GifWriter::byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

GifWriter& GifWriter::trailer() {
    return byte(0x3B);
}

// The dictionary is the builder's own, not the asset writer's compressLzw: a test chooses the code
// size and whether a full dictionary is cleared at once or kept, where the asset writer always
// writes 8-bit codes and clears one code after its limit.
Bytes lzwEncode(const std::vector<std::uint8_t>& indexes, int minimumCodeSize, bool clearWhenFull) {
    const unsigned clearCode = 1u << minimumCodeSize;
    tools::GifCodeWriter writer{unsigned(minimumCodeSize)};
    writer.clear();
    if (indexes.empty()) {
        return writer.end();
    }
    // Two codes after the roots are reserved, for clear and end. With a minimum code size of 2 the
    // first free code is 6: indexes 1, 1, 1 write code 1, store the pair (1, 1) as 6, then write
    // 6.
    unsigned nextCode = clearCode + 2;
    std::map<std::pair<unsigned, std::uint8_t>, unsigned> table;
    unsigned prefix = indexes[0];
    for (std::size_t i = 1; i < indexes.size(); ++i) {
        const auto found = table.find({prefix, indexes[i]});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        writer.code(prefix);
        if (nextCode < 4096) {
            table[{prefix, indexes[i]}] = nextCode++;
        }
        // Code 4095 is the last that fits GIF's 12 bits. Without the clear the table stays in use
        // for matching but takes no new entries. After a clear the next prefix is a plain index,
        // which needs no table entry.
        if (nextCode == 4096 && clearWhenFull) {
            writer.clear();
            table.clear();
            nextCode = clearCode + 2;
        }
        prefix = indexes[i];
    }
    // The loop writes a prefix only when it fails to grow, so the last one is still pending here.
    writer.code(prefix);
    return writer.end();
}

Bytes packCodes(const std::vector<std::pair<unsigned, unsigned>>& codesAndSizes) {
    tools::LsbBitPacker packer;
    // Each code brings its own width in bits, so a test can write sequences that lzwEncode would
    // not produce.
    for (const auto& [code, size] : codesAndSizes) {
        packer.put(code, size);
    }
    return packer.finish();
}

} // namespace korvanta::builders
