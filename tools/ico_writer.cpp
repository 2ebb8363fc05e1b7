#include "tools/ico_writer.h"

#include <stdexcept>

namespace korvanta::tools {

namespace {

Bytes iconImage(const RgbaImage& image) {
    const std::uint32_t maskRowSize = (std::uint32_t(image.width) + 31) / 32 * 4;
    const std::uint32_t colourSize = std::uint32_t(image.width * image.height) * 4;
    const std::uint32_t maskSize = maskRowSize * std::uint32_t(image.height);
    Bytes out;
    appendLittleEndian32(out, 40);
    appendLittleEndian32(out, std::uint32_t(image.width));
    appendLittleEndian32(out, std::uint32_t(image.height) * 2); // colour rows and mask rows
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, 32);
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, colourSize + maskSize);
    for (int unused = 0; unused < 4; ++unused) {
        appendLittleEndian32(out, 0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* pixel = image.rgba.data() + std::size_t(y * image.width) * 4;
        for (int x = 0; x < image.width; ++x, pixel += 4) {
            out.insert(out.end(), {pixel[2], pixel[1], pixel[0], pixel[3]});
        }
    }
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes maskRow(maskRowSize, 0);
        const std::uint8_t* pixel = image.rgba.data() + std::size_t(y * image.width) * 4;
        for (int x = 0; x < image.width; ++x, pixel += 4) {
            if (pixel[3] == 0) {
                maskRow[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), maskRow.begin(), maskRow.end());
    }
    return out;
}

} // namespace

Bytes writeIco(const std::vector<RgbaImage>& images) {
    Bytes out;
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, 1); // icon
    appendLittleEndian16(out, unsigned(images.size()));
    std::vector<Bytes> encoded;
    for (const RgbaImage& image : images) {
        if (image.width < 1 || image.width > 256 || image.height < 1 || image.height > 256) {
            throw std::invalid_argument("icon images are 1 to 256 pixels square");
        }
        encoded.push_back(iconImage(image));
    }
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(std::uint8_t(images[i].width)); // 256 is written as 0
        out.push_back(std::uint8_t(images[i].height));
        out.push_back(0); // no palette
        out.push_back(0);
        appendLittleEndian16(out, 1);
        appendLittleEndian16(out, 32);
        appendLittleEndian32(out, std::uint32_t(encoded[i].size()));
        appendLittleEndian32(out, offset);
        offset += std::uint32_t(encoded[i].size());
    }
    for (const Bytes& image : encoded) {
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

} // namespace korvanta::tools
