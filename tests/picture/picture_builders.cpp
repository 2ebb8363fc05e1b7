#include "tests/picture/picture_builders.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

#include <jpeglib.h>

namespace korvanta::builders {

namespace {
void put16(Bytes& out, unsigned value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putBgrx(Bytes& out, std::uint32_t rgb) {
    out.push_back(std::uint8_t(rgb));
    out.push_back(std::uint8_t(rgb >> 8));
    out.push_back(std::uint8_t(rgb >> 16));
    out.push_back(0);
}

void padTo4(Bytes& row) {
    while (row.size() % 4 != 0) {
        row.push_back(0);
    }
}

// One stored row of a bitmap, padded to 4 bytes.
Bytes bitmapRow(const std::vector<std::uint32_t>& pixels, int width, int y, int bitsPerPixel) {
    Bytes row;
    if (bitsPerPixel >= 24) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = pixels[std::size_t(y) * width + x];
            row.push_back(std::uint8_t(value));
            row.push_back(std::uint8_t(value >> 8));
            row.push_back(std::uint8_t(value >> 16));
            if (bitsPerPixel == 32) {
                row.push_back(std::uint8_t(value >> 24));
            }
        }
    } else {
        unsigned accumulated = 0;
        int bits = 0;
        for (int x = 0; x < width; ++x) {
            accumulated = accumulated << bitsPerPixel | pixels[std::size_t(y) * width + x];
            bits += bitsPerPixel;
            if (bits == 8) {
                row.push_back(std::uint8_t(accumulated));
                accumulated = 0;
                bits = 0;
            }
        }
        if (bits > 0) {
            row.push_back(std::uint8_t(accumulated << (8 - bits)));
        }
    }
    padTo4(row);
    return row;
}

Bytes maskRow(const std::vector<bool>& mask, int width, int y) {
    Bytes row((width + 7) / 8, 0);
    for (int x = 0; x < width; ++x) {
        if (mask[std::size_t(y) * width + x]) {
            row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    }
    padTo4(row);
    return row;
}

class BitWriter {
  public:
    void write(unsigned code, unsigned size) {
        accumulated_ |= std::uint64_t(code) << bits_;
        bits_ += size;
        while (bits_ >= 8) {
            bytes_.push_back(std::uint8_t(accumulated_));
            accumulated_ >>= 8;
            bits_ -= 8;
        }
    }
    Bytes finish() {
        if (bits_ > 0) {
            bytes_.push_back(std::uint8_t(accumulated_));
        }
        return bytes_;
    }

  private:
    Bytes bytes_;
    std::uint64_t accumulated_ = 0;
    unsigned bits_ = 0;
};

void silentErrorExit(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}
} // namespace

std::uint32_t rgbAt(const Picture& picture, int x, int y) {
    const int bytesPerPixel = picture.layout == PixelLayout::Rgba32 ? 4 : 3;
    const std::uint8_t* pixel =
        picture.pixels.data() + std::size_t(y) * picture.bytesPerRow + x * bytesPerPixel;
    return std::uint32_t(pixel[0]) << 16 | pixel[1] << 8 | pixel[2];
}

std::uint32_t sampleColour(int index) {
    return std::uint32_t((index * 37 + 11) & 0xFF) << 16 | ((index * 91 + 7) & 0xFF) << 8 |
           ((255 - index * 13) & 0xFF);
}

Bytes makeBmp(const BmpSpec& spec) {
    const int height = spec.height < 0 ? -spec.height : spec.height;
    const std::uint32_t naturalOffset = 54 + std::uint32_t(spec.colourTable.size()) * 4;
    const std::uint32_t offset = spec.dataOffset.value_or(naturalOffset);
    Bytes out{'B', 'M'};
    put32(out, 0);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, std::uint32_t(spec.width));
    put32(out, std::uint32_t(spec.height));
    put16(out, 1);
    put16(out, unsigned(spec.bitsPerPixel));
    put32(out, spec.compression);
    put32(out, 0);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, spec.coloursUsed);
    put32(out, 0);
    for (std::uint32_t colour : spec.colourTable) {
        putBgrx(out, colour);
    }
    out.resize(std::max<std::size_t>(out.size(), offset), 0);
    for (int stored = 0; stored < height; ++stored) {
        const int y = spec.height < 0 ? stored : height - 1 - stored;
        const Bytes row = bitmapRow(spec.pixels, spec.width, y, spec.bitsPerPixel);
        out.insert(out.end(), row.begin(), row.end());
    }
    const std::size_t fileSize = out.size();
    std::memcpy(&out[2], &fileSize, 4);
    return out;
}

GifWriter& GifWriter::header(int width, int height, int globalColours, int background,
                             const char* signature) {
    bytes_.assign(signature, signature + 6);
    put16(bytes_, unsigned(width));
    put16(bytes_, unsigned(height));
    int sizeBits = 0;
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
    bytes_.push_back(std::uint8_t(disposal << 2 | (transparent ? 1 : 0)));
    put16(bytes_, unsigned(delay));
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
    put16(bytes_, unsigned(image.left));
    put16(bytes_, unsigned(image.top));
    put16(bytes_, unsigned(image.width));
    put16(bytes_, unsigned(image.height));
    int sizeBits = 0;
    while (image.localColours > (2 << sizeBits)) {
        ++sizeBits;
    }
    bytes_.push_back(std::uint8_t((image.localColours > 0 ? 0x80 | sizeBits : 0) |
                                  (image.interlaced ? 0x40 : 0)));
    if (image.localColours > 0) {
        colourTable(2 << sizeBits, 100);
    }
    std::vector<std::uint8_t> stored = image.indexes;
    if (image.interlaced) {
        stored.clear();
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
    put16(bytes_, 0);
    put16(bytes_, 0);
    put16(bytes_, unsigned(width));
    put16(bytes_, unsigned(height));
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

Bytes lzwEncode(const std::vector<std::uint8_t>& indexes, int minimumCodeSize, bool clearWhenFull) {
    const unsigned clearCode = 1u << minimumCodeSize;
    const unsigned endCode = clearCode + 1;
    BitWriter writer;
    unsigned codeSize = minimumCodeSize + 1;
    unsigned nextCode = clearCode + 2;
    std::map<std::pair<unsigned, std::uint8_t>, unsigned> table;
    writer.write(clearCode, codeSize);
    if (indexes.empty()) {
        writer.write(endCode, codeSize);
        return writer.finish();
    }
    unsigned prefix = indexes[0];
    for (std::size_t i = 1; i < indexes.size(); ++i) {
        const auto found = table.find({prefix, indexes[i]});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        writer.write(prefix, codeSize);
        if (nextCode < 4096) {
            table[{prefix, indexes[i]}] = nextCode++;
            if (nextCode > (1u << codeSize) && codeSize < 12) {
                ++codeSize;
            }
        }
        if (nextCode == 4096 && clearWhenFull) {
            writer.write(clearCode, codeSize);
            table.clear();
            nextCode = clearCode + 2;
            codeSize = minimumCodeSize + 1;
        }
        prefix = indexes[i];
    }
    writer.write(prefix, codeSize);
    if (nextCode < 4096) {
        ++nextCode;
        if (nextCode > (1u << codeSize) && codeSize < 12) {
            ++codeSize;
        }
    }
    writer.write(endCode, codeSize);
    return writer.finish();
}

Bytes packCodes(const std::vector<std::pair<unsigned, unsigned>>& codesAndSizes) {
    BitWriter writer;
    for (const auto& [code, size] : codesAndSizes) {
        writer.write(code, size);
    }
    return writer.finish();
}

std::vector<std::uint8_t> testCard(int width, int height, int components) {
    std::vector<std::uint8_t> samples(std::size_t(width) * height * components);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &samples[(std::size_t(y) * width + x) * components];
            const bool line = (x % 37 == 0) || (y % 29 == 0) || ((x + 2 * y) % 101 < 2);
            for (int c = 0; c < components; ++c) {
                const int gradient = (x * (c + 1) * 255 / std::max(1, width - 1) +
                                      y * (3 - c) * 255 / std::max(1, height - 1)) /
                                     4;
                pixel[c] = line ? std::uint8_t(20 * c) : std::uint8_t(gradient & 0xFF);
            }
        }
    }
    return samples;
}

Bytes encodeJpeg(const JpegSpec& spec) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = silentErrorExit;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(spec.width);
    info.image_height = JDIMENSION(spec.height);
    info.input_components = spec.components;
    info.in_color_space = spec.components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, spec.quality, TRUE);
    if (spec.components == 3 && spec.fullChroma) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    info.restart_interval = JDIMENSION(spec.restartInterval);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(spec.width) * spec.components;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(&spec.samples[info.next_scanline * stride]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

Bytes jpegTablesOnly() {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = silentErrorExit;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_write_tables(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::optional<RgbImage> referenceJpegDecode(const Bytes& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = silentErrorExit;
    errors.emit_message = [](j_common_ptr, int) {};
    RgbImage image;
    try {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, jpeg.data(), jpeg.size());
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        image.width = int(info.output_width);
        image.height = int(info.output_height);
        const int components = info.output_components;
        std::vector<JSAMPLE> row(std::size_t(image.width) * components);
        while (info.output_scanline < info.output_height) {
            JSAMPROW rows[1] = {row.data()};
            jpeg_read_scanlines(&info, rows, 1);
            for (int x = 0; x < image.width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    image.rgb.push_back(
                        row[std::size_t(x) * components + (components == 3 ? c : 0)]);
                }
            }
        }
        jpeg_finish_decompress(&info);
    } catch (const std::runtime_error&) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_destroy_decompress(&info);
    return image;
}

Bytes makeIconFile(int type, const std::vector<IconEntry>& entries) {
    Bytes out;
    put16(out, 0);
    put16(out, unsigned(type));
    put16(out, unsigned(entries.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (const IconEntry& entry : entries) {
        out.push_back(std::uint8_t(entry.directoryWidth));
        out.push_back(std::uint8_t(entry.directoryWidth));
        out.push_back(std::uint8_t(entry.directoryColours));
        out.push_back(0);
        put16(out, 1);
        put16(out, 32);
        put32(out, std::uint32_t(entry.image.size()));
        put32(out, offset);
        offset += std::uint32_t(entry.image.size());
    }
    for (const IconEntry& entry : entries) {
        out.insert(out.end(), entry.image.begin(), entry.image.end());
    }
    return out;
}

Bytes makeIconBitmap(const IconBitmapSpec& spec) {
    Bytes out;
    put32(out, 40);
    put32(out, std::uint32_t(spec.width));
    put32(out, std::uint32_t(spec.height * 2));
    put16(out, 1);
    put16(out, unsigned(spec.bitsPerPixel));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, std::uint32_t(spec.colourTable.size()));
    put32(out, 0);
    for (std::uint32_t colour : spec.colourTable) {
        putBgrx(out, colour);
    }
    for (int y = spec.height - 1; y >= 0; --y) {
        const Bytes row = bitmapRow(spec.pixels, spec.width, y, spec.bitsPerPixel);
        out.insert(out.end(), row.begin(), row.end());
    }
    if (spec.withMask) {
        for (int y = spec.height - 1; y >= 0; --y) {
            const Bytes row = maskRow(spec.mask, spec.width, y);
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
        while (at + run < line.size() && line[at + run] == line[at] && run < 63) {
            ++run;
        }
        if (run > 1 || (line[at] & 0xC0) == 0xC0) {
            out.push_back(std::uint8_t(0xC0 | run));
        }
        out.push_back(line[at]);
        at += run;
    }
}
} // namespace

Bytes makePcx8(int width, int height, const std::vector<std::uint8_t>& indexes) {
    const int bytesPerLine = (width + 1) / 2 * 2;
    Bytes out = pcxHeader(width, height, 8, bytesPerLine);
    for (int y = 0; y < height; ++y) {
        Bytes line(indexes.begin() + std::size_t(y) * width,
                   indexes.begin() + std::size_t(y + 1) * width);
        line.resize(bytesPerLine, 0);
        appendRunLength(out, line);
    }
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
    out[1] = 3;
    for (int y = 0; y < height; ++y) {
        Bytes line(bytesPerLine, 0);
        for (int x = 0; x < width; ++x) {
            if (whitePixels[std::size_t(y) * width + x]) {
                line[x / 8] |= std::uint8_t(0x80 >> (x % 8));
            }
        }
        appendRunLength(out, line);
    }
    return out;
}

} // namespace korvanta::builders
