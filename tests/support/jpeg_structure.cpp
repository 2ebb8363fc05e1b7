#include "tests/support/jpeg_structure.h"

#include "tests/support/byte_cursor.h"

#include <algorithm>
#include <string_view>

namespace korvanta::test {

namespace {

bool startsWith(std::span<const std::uint8_t> payload, std::string_view prefix) {
    return payload.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), payload.begin(),
                      [](char a, std::uint8_t b) { return std::uint8_t(a) == b; });
}

std::string applicationSegmentName(const JpegSegment& segment) {
    const std::string name = "APP" + std::to_string(segment.marker - 0xE0);
    const std::span<const std::uint8_t> payload = segment.payload;
    if (startsWith(payload, std::string_view("JFIF\0", 5))) {
        return name + " JFIF";
    }
    if (startsWith(payload, std::string_view("Exif\0\0", 6))) {
        return name + " Exif";
    }
    if (startsWith(payload, std::string_view("http://ns.adobe.com/xap/1.0/\0", 29))) {
        return name + " XMP";
    }
    if (startsWith(payload, std::string_view("ICC_PROFILE\0", 12))) {
        return name + " ICC";
    }
    if (startsWith(payload, std::string_view("Photoshop 3.0\0", 14))) {
        return name + " Photoshop";
    }
    if (startsWith(payload, "Adobe")) {
        return name + " Adobe";
    }
    return name;
}

} // namespace

std::optional<JpegStructure> readJpegStructure(std::span<const std::uint8_t> file) {
    ByteCursor cursor(file);
    if (cursor.be16() != 0xFFD8) {
        return std::nullopt;
    }
    JpegStructure structure;
    while (cursor.ok()) {
        if (cursor.u8() != 0xFF) {
            return std::nullopt;
        }
        const int marker = int(cursor.u8());
        const std::uint32_t length = cursor.be16();
        if (length < 2) {
            return std::nullopt;
        }
        const auto payload = cursor.take(length - 2);
        if (!cursor.ok()) {
            return std::nullopt;
        }
        structure.segments.push_back({marker, payload});
        if (marker == 0xDA) {
            break;
        }
    }
    if (!cursor.ok() || cursor.remaining() < 2) {
        return std::nullopt;
    }
    const std::size_t scanStart = cursor.position();
    const std::size_t scanLength = cursor.remaining() - 2;
    structure.scanData = file.subspan(scanStart, scanLength);
    cursor.skip(scanLength);
    if (cursor.be16() != 0xFFD9) {
        return std::nullopt;
    }
    return structure;
}

std::string describeSegment(const JpegSegment& segment) {
    switch (segment.marker) {
    case 0xDB:
        return "DQT";
    case 0xC0:
        return "SOF0";
    case 0xC4:
        return "DHT";
    case 0xDD:
        return "DRI";
    case 0xDA:
        return "SOS";
    default:
        break;
    }
    if (segment.marker >= 0xE0 && segment.marker <= 0xEF) {
        return applicationSegmentName(segment);
    }
    return "marker " + std::to_string(segment.marker);
}

int quantisationTableCount(std::span<const std::uint8_t> payload) {
    ByteCursor cursor(payload);
    int tables = 0;
    while (cursor.remaining() > 0) {
        const std::uint32_t precisionAndId = cursor.u8();
        cursor.skip(precisionAndId >> 4 == 0 ? 64 : 128);
        if (!cursor.ok()) {
            return -1;
        }
        ++tables;
    }
    return tables;
}

int huffmanTableCount(std::span<const std::uint8_t> payload) {
    ByteCursor cursor(payload);
    int tables = 0;
    while (cursor.remaining() > 0) {
        cursor.skip(1);
        std::size_t symbols = 0;
        for (int length = 0; length < 16; ++length) {
            symbols += cursor.u8();
        }
        cursor.skip(symbols);
        if (!cursor.ok()) {
            return -1;
        }
        ++tables;
    }
    return tables;
}

std::optional<unsigned> exifOrientation(std::span<const std::uint8_t> payload) {
    constexpr std::size_t exifHeader = 6;
    if (payload.size() < exifHeader) {
        return std::nullopt;
    }
    const auto tiff = payload.subspan(exifHeader);
    ByteCursor header(tiff);
    const std::uint32_t byteOrder = header.be16();
    if (byteOrder != 0x4949 && byteOrder != 0x4D4D) {
        return std::nullopt;
    }
    const bool big = byteOrder == 0x4D4D;
    const auto read16 = [big](ByteCursor& cursor) { return big ? cursor.be16() : cursor.le16(); };
    const auto read32 = [big](ByteCursor& cursor) { return big ? cursor.be32() : cursor.le32(); };
    if (read16(header) != 42) {
        return std::nullopt;
    }
    ByteCursor ifd(tiff, read32(header));
    const std::uint32_t entries = read16(ifd);
    for (std::uint32_t entry = 0; entry < entries && ifd.ok(); ++entry) {
        const std::uint32_t tag = read16(ifd);
        const std::uint32_t type = read16(ifd);
        const std::uint32_t count = read32(ifd);
        const std::uint32_t value = read16(ifd);
        ifd.skip(2);
        if (ifd.ok() && tag == 0x0112 && type == 3 && count == 1) {
            return value;
        }
    }
    return std::nullopt;
}

int restartMarkerCount(std::span<const std::uint8_t> scanData) {
    int markers = 0;
    for (std::size_t i = 0; i + 1 < scanData.size(); ++i) {
        if (scanData[i] == 0xFF && scanData[i + 1] >= 0xD0 && scanData[i + 1] <= 0xD7) {
            ++markers;
        }
    }
    return markers;
}

} // namespace korvanta::test
