/*
 * Builds icon files and PCX pictures in memory from plain pixel data. An icon file is a directory
 * followed by the images, which are opaque bytes to makeIconFile; makeIconBitmap produces one in
 * the bitmap form. The two PCX builders share a header and a run-length coder and differ in how
 * they pack a row and in whether a palette ends the file.
 */
#include "tests/support/picture_builders.h"

#include "tests/support/builder_bytes.h"

namespace korvanta::builders {

Bytes makeIconFile(int type, const std::vector<IconEntry>& entries) {
    Bytes out;
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, unsigned(type));
    appendLittleEndian16(out, unsigned(entries.size()));
    // The images start after the 6-byte header and the 16-byte directory entries. With two images
    // of 100 and 50 bytes the offsets are 38 and 138. The second loop must keep the order of the
    // entries, or the offsets point at the wrong image.
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (const IconEntry& entry : entries) {
        // One byte holds the size, so 256 becomes 0, which icon files read as 256. The same value
        // serves as width and height.
        out.push_back(std::uint8_t(entry.directoryWidth));
        out.push_back(std::uint8_t(entry.directoryWidth));
        out.push_back(std::uint8_t(entry.directoryColours));
        out.push_back(0);
        appendLittleEndian16(out, 1);
        appendLittleEndian16(out, 32);
        appendLittleEndian32(out, std::uint32_t(entry.image.size()));
        appendLittleEndian32(out, offset);
        offset += std::uint32_t(entry.image.size());
    }
    for (const IconEntry& entry : entries) {
        out.insert(out.end(), entry.image.begin(), entry.image.end());
    }
    return out;
}

Bytes makeIconBitmap(const IconBitmapLayout& bitmap) {
    Bytes out;
    appendLittleEndian32(out, 40);
    appendLittleEndian32(out, std::uint32_t(bitmap.width));
    // An icon's bitmap header counts the colour rows and the mask rows together, so 16 rows are
    // written as 32. The height stays doubled when withMask leaves the mask rows out.
    appendLittleEndian32(out, std::uint32_t(bitmap.height * 2));
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, unsigned(bitmap.bitsPerPixel));
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, std::uint32_t(bitmap.colourTable.size()));
    appendLittleEndian32(out, 0);
    for (std::uint32_t colour : bitmap.colourTable) {
        putBgrx(out, colour);
    }
    // Bitmap rows are stored from the bottom up, the mask's rows likewise.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        const Bytes row = bitmapRow(bitmap.pixels, bitmap.width, y, bitmap.bitsPerPixel);
        out.insert(out.end(), row.begin(), row.end());
    }
    if (bitmap.withMask) {
        for (int y = bitmap.height - 1; y >= 0; --y) {
            const Bytes row = maskRow(bitmap.mask, bitmap.width, y);
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

namespace {
Bytes pcxHeader(int width, int height, int bitsPerPixel, int bytesPerLine) {
    Bytes out(128, 0);
    out[0] = 0x0A;
    out[1] = 5;
    out[2] = 1;
    out[3] = std::uint8_t(bitsPerPixel);
    // PCX stores the last column and row, not the size: a width of 300 is written as 299, the
    // bytes 0x2B and 0x01.
    out[8] = std::uint8_t(width - 1);
    out[9] = std::uint8_t((width - 1) >> 8);
    out[10] = std::uint8_t(height - 1);
    out[11] = std::uint8_t((height - 1) >> 8);
    out[65] = 1;
    out[66] = std::uint8_t(bytesPerLine);
    out[67] = std::uint8_t(bytesPerLine >> 8);
    return out;
}

void appendRunLength(Bytes& out, const Bytes& line) {
    for (std::size_t at = 0; at < line.size();) {
        std::size_t run = 1;
        // The count has only the six bits below the 0xC0 marker, so a run ends at 63; 100 equal
        // bytes become runs of 63 and 37.
        while (at + run < line.size() && line[at + run] == line[at] && run < 63) {
            ++run;
        }
        // A single byte with both top bits set would be read as a count, so it is written as a run
        // of one. The bytes 5, 5, 5, 0xC1 become 0xC3, 5, 0xC1, 0xC1.
        if (run > 1 || (line[at] & 0xC0) == 0xC0) {
            out.push_back(std::uint8_t(0xC0 | run));
        }
        out.push_back(line[at]);
        at += run;
    }
}
} // namespace

Bytes makePcx8(int width, int height, const std::vector<std::uint8_t>& indexes) {
    // PCX lines have an even number of bytes: a width of 5 takes 6, the last one zero.
    const int bytesPerLine = (width + 1) / 2 * 2;
    Bytes out = pcxHeader(width, height, 8, bytesPerLine);
    for (int y = 0; y < height; ++y) {
        Bytes line(indexes.begin() + std::size_t(y) * width,
                   indexes.begin() + std::size_t(y + 1) * width);
        line.resize(bytesPerLine, 0);
        appendRunLength(out, line);
    }
    // The value 12 marks the palette, which readers look for 769 bytes before the end of the file.
    // It is not run-length coded, and nothing may follow it.
    out.push_back(12);
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t colour = sampleColour(i);
        out.push_back(std::uint8_t(colour >> 16));
        out.push_back(std::uint8_t(colour >> 8));
        out.push_back(std::uint8_t(colour));
    }
    return out;
}

Bytes makePcx1(int width, int height, const std::vector<bool>& whitePixels) {
    const int bytesPerLine = (width + 15) / 16 * 2;
    Bytes out = pcxHeader(width, height, 1, bytesPerLine);
    // Version 3 stands for a file without a palette, unlike the 5 that pcxHeader sets for
    // makePcx8.
    out[1] = 3;
    for (int y = 0; y < height; ++y) {
        Bytes line(bytesPerLine, 0);
        for (int x = 0; x < width; ++x) {
            if (whitePixels[std::size_t(y) * width + x]) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                line[x / 8] |= std::uint8_t(0x80 >> (x % 8));
            }
        }
        appendRunLength(out, line);
    }
    return out;
}

} // namespace korvanta::builders
