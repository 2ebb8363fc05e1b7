/*
 * Names a picture's format by testing its first six bytes against one signature after another and
 * returning at the first match. Nothing is decoded, so a recognised file may still turn out to be
 * broken.
 */
#include "picture/decode.h"
#include "picture/little_endian.h"

#include <cstring>

namespace korvanta {

namespace {
bool startsWith(ByteBlock bytes, const char* text) {
    return std::memcmp(bytes.data(), text, std::strlen(text)) == 0;
}

bool isIconDirectory(ByteBlock bytes, std::uint16_t type) {
    return readLe16(&bytes[0]) == 0 && readLe16(&bytes[2]) == type && readLe16(&bytes[4]) > 0;
}
} // namespace

PictureFormat detectPictureFormat(ByteBlock bytes) {
    // Must come before the tests: they read up to index 5 without checking the size.
    if (bytes.size() < 6) {
        return PictureFormat::Unrecognised;
    }
    if (startsWith(bytes, "BM")) {
        return PictureFormat::Bmp;
    }
    if (bytes[0] == 0xFF && bytes[1] == 0xD8) {
        return PictureFormat::Jpeg;
    }
    if (isIconDirectory(bytes, 1)) {
        return PictureFormat::Icon;
    }
    if (isIconDirectory(bytes, 2)) {
        return PictureFormat::Cursor;
    }
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) {
        return PictureFormat::Gif;
    }
    // The two PCX tests exclude each other by the fourth byte, 8 or 1; the second also accepts
    // only 3 as its second byte.
    if (bytes[0] == 0x0A && bytes[1] <= 5 && bytes[2] == 1 && bytes[3] == 8) {
        return PictureFormat::Pcx8;
    }
    if (bytes[0] == 0x0A && bytes[1] == 3 && bytes[2] == 1 && bytes[3] == 1) {
        return PictureFormat::Pcx1;
    }
    return PictureFormat::Unrecognised;
}

} // namespace korvanta
