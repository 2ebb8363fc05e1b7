/*
 * Makes JPEG test data and decodes JPEG files with libjpeg as a reference. testCard supplies
 * samples, encodeJpeg turns settings into a file, and jpegTablesOnly takes such a file apart to
 * keep just its tables. The reference decoder reports failure by an empty result, which relies on
 * libjpeg's fatal errors being turned into exceptions.
 */
#include "tests/support/picture_builders.h"

#include "tests/support/jpeg_structure.h"
#include "tools/jpeg_encoder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace korvanta::builders {

namespace {
// libjpeg requires that an error_exit handler does not return, and its default one ends the
// process. Throwing instead lets referenceJpegDecode clean up and give no image.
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
            // Thin lines every 37 columns and 29 rows and a two-pixel slanted one put sharp edges
            // over the smooth gradient.
            const bool line = (x % 37 == 0) || (y % 29 == 0) || ((x + 2 * y) % 101 < 2);
            for (int c = 0; c < components; ++c) {
                // The weights c + 1 and 3 - c add up to 4, so dividing by 4 keeps the sum within 0
                // to 255. The max keeps a picture one pixel wide or high from dividing by zero.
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
    tools::JpegLayout layout;
    layout.chromaSubsampled = !settings.fullChroma;
    layout.restartInterval = unsigned(settings.restartInterval);
    return tools::encodeJpeg(
        tools::JpegSamples{settings.width, settings.height, settings.components, settings.samples},
        layout, tools::scaledQuantisation(jpeg_quality_scaling(settings.quality), 0));
}

Bytes jpegTablesOnly() {
    const Bytes file = encodeJpeg({8, 8, 3, testCard(8, 8, 3), 75});
    const test::JpegStructure structure = test::readJpegStructure(file).value();
    Bytes out{0xFF, 0xD8};
    for (const test::JpegSegment& segment : structure.segments) {
        // 0xDB marks quantisation tables and 0xC4 Huffman tables; the other segments are dropped.
        if (segment.marker == 0xDB || segment.marker == 0xC4) {
            out.push_back(0xFF);
            out.push_back(std::uint8_t(segment.marker));
            // The length field counts its own two bytes, so a payload of 65 bytes is written as
            // 67.
            tools::appendBigEndian16(out, unsigned(segment.payload.size() + 2));
            out.insert(out.end(), segment.payload.begin(), segment.payload.end());
        }
    }
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

std::optional<RgbImage> referenceJpegDecode(const Bytes& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The handlers must be in place before the decompressor is created, since creating it can
    // already report an error.
    info.err = jpeg_std_error(&errors);
    errors.error_exit = silentErrorExit;
    // Warnings are dropped, so damaged data that libjpeg can work round still yields an image.
    errors.emit_message = [](j_common_ptr, int) {};
    RgbImage image;
    try {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, jpeg.data(), jpeg.size());
        // TRUE demands an image, so a stream holding only tables, as from jpegTablesOnly, is an
        // error here and gives no result.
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
                    // Unless there are three components, the first sample is repeated, which turns
                    // grey into equal red, green and blue.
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
