#include "tests/support/picture_builders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace korvanta::builders {

namespace {
void silentErrorExit(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}
} // namespace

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

Bytes encodeJpeg(const JpegSettings& settings) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = silentErrorExit;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(settings.width);
    info.image_height = JDIMENSION(settings.height);
    info.input_components = settings.components;
    info.in_color_space = settings.components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);
    if (settings.components == 3 && settings.fullChroma) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    info.restart_interval = JDIMENSION(settings.restartInterval);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(settings.width) * settings.components;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(&settings.samples[info.next_scanline * stride]);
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

} // namespace korvanta::builders
