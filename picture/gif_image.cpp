/*
 * Walks the blocks of a GIF stream to the next image and decodes it into palette indexes. The walk
 * keeps the latest graphic control values and hands them to ImageReader when it meets an image
 * separator. The reader then takes the descriptor, palette, code size and data in the order they
 * are stored, joins the data sub-blocks, expands the codes and puts the rows in display order. All
 * of this runs on a copy of the caller's position, which is written back only after an image has
 * been decoded.
 */
#include "picture/gif_image.h"

#include "picture/gif_colour_table.h"
#include "picture/gif_lzw.h"
#include "picture/little_endian.h"
#include "picture/pixel_store.h"

#include <cstring>
#include <vector>

namespace korvanta {

namespace {
constexpr std::uint8_t extensionIntroducer = 0x21;
constexpr std::uint8_t imageSeparator = 0x2C;
constexpr std::uint8_t graphicControlLabel = 0xF9;
constexpr std::size_t imageDescriptorSize = 10;

// The defaults apply to an image that no graphic control extension precedes.
struct GraphicControl {
    GifDisposal disposal = GifDisposal::Unspecified;
    bool hasTransparency = false;
    int transparentIndex = 0;
    int delayCentiseconds = 0;
};

// Besides graphic control, GIF89a defines plain text (0x01), comment (0xFE) and application (0xFF)
// extensions. Their contents are passed over unread, while any other label ends the walk with
// UnknownBlock.
bool isKnownExtension(std::uint8_t label) {
    return label == 0x01 || label == graphicControlLabel || label == 0xFE || label == 0xFF;
}

// `body` is the first byte after the sub-block's size byte, and the caller has checked that four
// bytes are readable there. A first byte of 0x09 gives disposal 2, RestoreBackground, with
// transparency on.
GraphicControl readGraphicControl(const std::uint8_t* body) {
    GraphicControl control;
    const int disposal = (body[0] >> 2) & 0x07;
    // Three bits can hold 0 to 7 but the enumeration ends at 3, so 4 to 7 become Unspecified.
    control.disposal = disposal <= 3 ? GifDisposal(disposal) : GifDisposal::Unspecified;
    control.hasTransparency = (body[0] & 0x01) != 0;
    control.delayCentiseconds = readLe16(body + 1);
    control.transparentIndex = body[3];
    return control;
}

// Passes over a chain of sub-blocks ending with an empty one. False when a length runs past the
// end of the bytes.
bool skipSubBlocks(ByteBlock bytes, std::size_t& position) {
    while (position < bytes.size()) {
        const std::size_t length = bytes[position++];
        if (length == 0) {
            return true;
        }
        // `position` is at most the size here, since the length byte was itself in range, so the
        // subtraction cannot wrap.
        if (bytes.size() - position < length) {
            return false;
        }
        position += length;
    }
    return false;
}

// Gathers the image data sub-blocks into one run of `codeBytes` bytes with readable padding
// behind it, and moves `position` past the block terminator.
bool gatherSubBlocks(ByteBlock bytes, std::size_t& position, std::vector<std::uint8_t>& codes,
                     std::size_t& codeBytes) {
    // Walking the chain once up front proves that every length and the terminator lie inside the
    // bytes. The two loops below rely on that and check no bounds themselves.
    std::size_t end = position;
    if (!skipSubBlocks(bytes, end)) {
        return false;
    }
    codeBytes = 0;
    // The sub-blocks 02 AA BB 01 CC 00 add up to three code bytes, and `end` lies just after the
    // 00.
    for (std::size_t at = position; bytes[at] != 0; at += 1 + bytes[at]) {
        codeBytes += bytes[at];
    }
    // The code reader loads eight bytes at a time, even at the last code, hence the padding.
    codes.resize(codeBytes + lzwInputPadding);
    std::size_t filled = 0;
    for (std::size_t at = position; bytes[at] != 0; at += 1 + bytes[at]) {
        std::memcpy(codes.data() + filled, &bytes[at + 1], bytes[at]);
        filled += bytes[at];
    }
    position = end;
    return true;
}

// Gives the display row of the row stored as number `order`, by subtracting the size of each pass
// until the number falls inside one. With height 10 the passes hold 2, 1, 2 and 5 rows, so stored
// row 3 is the first of the third pass and goes to row 2.
std::size_t interlacedRow(std::size_t order, std::size_t height) {
    static constexpr std::size_t passStart[4] = {0, 4, 2, 1};
    static constexpr std::size_t passStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // The division rounds up to count a last partial step. The comparison guards the unsigned
        // subtraction when the image is too short to have a row in this pass.
        const std::size_t rowsInPass =
            height > passStart[pass]
                ? (height - passStart[pass] + passStep[pass] - 1) / passStep[pass]
                : 0;
        if (order < rowsInPass) {
            return passStart[pass] + order * passStep[pass];
        }
        order -= rowsInPass;
    }
    // Not reached while `order` is below `height`, because the four passes together cover each row
    // once.
    return order;
}

// Decoded rows lie `width` bytes apart without gaps, while the picture's rows are `bytesPerRow`
// apart, so each row is copied on its own.
void placeRows(const std::uint8_t* decoded, bool interlaced, Picture& image) {
    const std::size_t width = std::size_t(image.width);
    const std::size_t height = std::size_t(image.height);
    for (std::size_t order = 0; order < height; ++order) {
        const std::size_t row = interlaced ? interlacedRow(order, height) : order;
        std::memcpy(image.pixels.data() + row * std::size_t(image.bytesPerRow),
                    decoded + order * width, width);
    }
}

// Keeps references to the stream and the limits, so it must not outlive either; decodeNextGifImage
// uses it as a temporary within one call.
class ImageReader {
  public:
    ImageReader(const GifStream& stream, const DecodeLimits& limits)
        : stream_(stream), bytes_(stream.bytes), limits_(limits) {}

    // Reads the image whose separator is at `position`.
    Decoded<GifImage> read(std::size_t& position, const GraphicControl& control) {
        if (bytes_.size() - position < imageDescriptorSize) {
            return DecodeFailure::Truncated;
        }
        const std::uint8_t* descriptor = &bytes_[position];
        GifImage image;
        image.left = readLe16(descriptor + 1);
        image.top = readLe16(descriptor + 3);
        const int width = readLe16(descriptor + 5);
        const int height = readLe16(descriptor + 7);
        const std::uint8_t flags = descriptor[9];
        position += imageDescriptorSize;
        image.indexes.format = PictureFormat::Gif;
        // The second test makes sure there is a byte left for the code size read next.
        if (!readColourTable(flags, position, image.indexes) || position >= bytes_.size()) {
            return DecodeFailure::Truncated;
        }
        const int minimumCodeSize = bytes_[position++];
        // The upper bound keeps each literal code within one byte: at 8 the clear code is 256, so
        // literals end at 255.
        if (minimumCodeSize < 2 || minimumCodeSize > 8) {
            return DecodeFailure::BadCodeSize;
        }
        // The limits are applied before any image data is gathered or expanded, so a refused size
        // costs no decoding.
        if (const auto refused =
                allocatePixels(image.indexes, width, height, PixelLayout::Indexed8, limits_)) {
            return *refused;
        }
        if (const auto failure =
                decodeData(position, minimumCodeSize, (flags & 0x40) != 0, image.indexes)) {
            return *failure;
        }
        image.disposal = control.disposal;
        image.hasTransparency = control.hasTransparency;
        image.transparentIndex = control.transparentIndex;
        image.delayCentiseconds = control.delayCentiseconds;
        return image;
    }

  private:
    // Bit 7 of the flags announces a local table. Without one the image takes the global table,
    // which is all black if the stream has none either.
    bool readColourTable(std::uint8_t flags, std::size_t& position, Picture& image) const {
        if ((flags & 0x80) == 0) {
            image.palette = stream_.globalColourTable;
            return true;
        }
        return readGifColourTable(bytes_, flags, position, image.palette);
    }

    std::optional<DecodeFailure> decodeData(std::size_t& position, int minimumCodeSize,
                                            bool interlaced, Picture& image) const {
        std::vector<std::uint8_t> codes;
        std::size_t codeBytes = 0;
        if (!gatherSubBlocks(bytes_, position, codes, codeBytes)) {
            return DecodeFailure::Truncated;
        }
        const std::size_t pixelCount = std::size_t(image.width) * std::size_t(image.height);
        // The vector starts out zeroed, so pixels the codes do not reach end up as index 0. The
        // slack takes the part of a last string that runs past the final pixel.
        std::vector<std::uint8_t> decoded(pixelCount + lzwOutputSlack);
        if (!decodeGifLzw(codes.data(), codeBytes, minimumCodeSize, decoded.data(), pixelCount)) {
            return DecodeFailure::BrokenCodeChain;
        }
        placeRows(decoded.data(), interlaced, image);
        return std::nullopt;
    }

    const GifStream& stream_;
    ByteBlock bytes_;
    const DecodeLimits& limits_;
};

} // namespace

Decoded<GifImage> decodeNextGifImage(const GifStream& stream, std::size_t& position) {
    return decodeNextGifImage(stream, position, DecodeLimits{});
}

Decoded<GifImage> decodeNextGifImage(const GifStream& stream, std::size_t& position,
                                     const DecodeLimits& limits) {
    const ByteBlock bytes = stream.bytes;
    std::size_t at = position;
    GraphicControl control;
    // Starting over from the first block more than once means the whole stream holds no image.
    bool startedOver = false;
    for (;;) {
        if (gifEndsAt(stream, at)) {
            if (startedOver) {
                return DecodeFailure::NoImage;
            }
            startedOver = true;
            at = stream.firstBlock;
            // Values read before the end of the stream must not carry over to the first image of
            // the next round.
            control = GraphicControl{};
            continue;
        }
        // In range, because gifEndsAt also answers true for a position at or past the end.
        const std::uint8_t introducer = bytes[at];
        if (introducer == imageSeparator) {
            Decoded<GifImage> image = ImageReader(stream, limits).read(at, control);
            if (image) {
                position = at;
            }
            return image;
        }
        if (introducer != extensionIntroducer) {
            return DecodeFailure::UnknownBlock;
        }
        if (bytes.size() - at < 2) {
            return DecodeFailure::Truncated;
        }
        const std::uint8_t label = bytes[at + 1];
        if (!isKnownExtension(label)) {
            return DecodeFailure::UnknownBlock;
        }
        at += 2;
        // More than four bytes left means the size byte and the four value bytes are all there. A
        // shorter block leaves the earlier values in force, and a later complete one replaces
        // them.
        if (label == graphicControlLabel && at < bytes.size() && bytes[at] >= 4 &&
            bytes.size() - at > 4) {
            control = readGraphicControl(&bytes[at + 1]);
        }
        // `at` still points at the first size byte, so a graphic control block is passed over
        // whole like any other extension.
        if (!skipSubBlocks(bytes, at)) {
            return DecodeFailure::Truncated;
        }
    }
}

} // namespace korvanta
