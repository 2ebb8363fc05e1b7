/*
 * Picks a decoder by the first bytes of a file and runs it. Detection and decoding share one table
 * through recognise, so both name the same format for the same bytes. A format is added as one
 * table line, holding its test and its decoder. The tests index the bytes unchecked and depend on
 * the length check in recognise.
 */
#include "picture/decode.h"

#include "picture/bmp_decoder.h"
#include "picture/gif_picture.h"
#include "picture/icon_decoder.h"
#include "picture/jpeg_decoder.h"
#include "picture/little_endian.h"
#include "picture/pcx_decoder.h"
#include "picture/recoverable_allocation.h"

#include <cstring>

namespace korvanta {

namespace {

// Compares without a length check, so the text may be at most six characters, the length recognise
// guarantees.
bool startsWith(ByteBlock bytes, const char* text) {
    return std::memcmp(bytes.data(), text, std::strlen(text)) == 0;
}

// Three 16-bit little-endian fields: zero, the type, and a count that must not be zero. Bytes 00
// 00 01 00 02 00 pass for type 1.
bool isIconDirectory(ByteBlock bytes, std::uint16_t type) {
    return readLe16(&bytes[0]) == 0 && readLe16(&bytes[2]) == type && readLe16(&bytes[4]) > 0;
}

// How a format is recognised from the first six bytes, and the decoder for it.
struct FormatEntry {
    PictureFormat format;
    bool (*recognise)(ByteBlock firstSix);
    Decoded<Picture> (*decode)(ByteBlock bytes, const DecodeLimits& limits);
};

// The first line that recognises the bytes names the format.
constexpr FormatEntry formatTable[] = {
    {PictureFormat::Bmp, [](ByteBlock b) { return startsWith(b, "BM"); },
     [](ByteBlock b, const DecodeLimits& l) { return decodeBmp(b, l); }},
    {PictureFormat::Jpeg, [](ByteBlock b) { return b[0] == 0xFF && b[1] == 0xD8; },
     [](ByteBlock b, const DecodeLimits& l) { return decodeJpeg(b, l); }},
    {PictureFormat::Icon, [](ByteBlock b) { return isIconDirectory(b, 1); },
     [](ByteBlock b, const DecodeLimits& l) { return decodeIcon(b, PictureFormat::Icon, l); }},
    {PictureFormat::Cursor, [](ByteBlock b) { return isIconDirectory(b, 2); },
     [](ByteBlock b, const DecodeLimits& l) { return decodeIcon(b, PictureFormat::Cursor, l); }},
    {PictureFormat::Gif,
     [](ByteBlock b) { return startsWith(b, "GIF87a") || startsWith(b, "GIF89a"); },
     [](ByteBlock b, const DecodeLimits& l) { return decodeGifPicture(b, l); }},
    {PictureFormat::Pcx8,
     [](ByteBlock b) { return b[0] == 0x0A && b[1] <= 5 && b[2] == 1 && b[3] == 8; },
     [](ByteBlock b, const DecodeLimits& l) { return decodePcx(b, PictureFormat::Pcx8, l); }},
    {PictureFormat::Pcx1,
     [](ByteBlock b) { return b[0] == 0x0A && b[1] == 3 && b[2] == 1 && b[3] == 1; },
     [](ByteBlock b, const DecodeLimits& l) { return decodePcx(b, PictureFormat::Pcx1, l); }},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means too
// few bytes or no match.
const FormatEntry* recognise(ByteBlock bytes) {
    if (bytes.size() < 6) {
        return nullptr;
    }
    for (const FormatEntry& entry : formatTable) {
        if (entry.recognise(bytes)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

PictureFormat detectPictureFormat(ByteBlock bytes) {
    const FormatEntry* entry = recognise(bytes);
    return entry != nullptr ? entry->format : PictureFormat::Unrecognised;
}

std::optional<Picture> decodePicture(ByteBlock bytes) {
    return decodePicture(bytes, DecodeLimits{});
}

std::optional<Picture> decodePicture(ByteBlock bytes, const DecodeLimits& limits) {
    const FormatEntry* entry = recognise(bytes);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // The decoder's result converts to an optional here, which drops the failure reason. When an
    // allocation fails, the second function supplies the empty result, so callers see the same
    // answer as for a broken file.
    return recoverFromAllocationFailure(
        [&]() -> std::optional<Picture> { return entry->decode(bytes, limits); },
        [] { return std::optional<Picture>(); });
}

} // namespace korvanta
