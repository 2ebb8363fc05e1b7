#include "picture/jpeg_decoder.h"

#include "picture/jpeg_source.h"
#include "picture/pixel_store.h"

#include <csetjmp>
#include <cstring>

namespace korvanta {

namespace {
struct JumpingErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf decoderState;
};

[[noreturn]] void returnToDecoder(j_common_ptr common) {
    std::longjmp(reinterpret_cast<JumpingErrorManager*>(common->err)->decoderState, 1);
}

void discardMessage(j_common_ptr) {}

void discardLeveledMessage(j_common_ptr, int) {}

void copyRow(const JSAMPLE* row, int components, int width, std::uint8_t* target) {
    if (components == 3) {
        std::memcpy(target, row, std::size_t(width) * 3);
        return;
    }
    for (int x = 0; x < width; ++x) {
        target[0] = target[1] = target[2] = row[x];
        target += 3;
    }
}

// Everything libjpeg can leave by its fatal-error jump lives in C structures here or in the
// caller's frame, so the jump skips no C++ destructor.
bool decompressInto(ByteBlock bytes, const DecodeLimits& limits, Picture& picture,
                    jpeg_decompress_struct& decompressor, JumpingErrorManager& errors,
                    JpegChunkSource& source) {
    decompressor.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = returnToDecoder;
    errors.manager.output_message = discardMessage;
    errors.manager.emit_message = discardLeveledMessage;
    if (setjmp(errors.decoderState) != 0) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    jpeg_create_decompress(&decompressor);
    attachChunkSource(decompressor, source, bytes);
    jpeg_read_header(&decompressor, TRUE);
    if (std::uint64_t(decompressor.image_width) * decompressor.image_height > limits.maxPixels) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    jpeg_start_decompress(&decompressor);
    const int components = decompressor.output_components;
    if ((components != 3 && components != 1) ||
        !allocatePixels(picture, decompressor.output_width, decompressor.output_height,
                        PixelLayout::Rgb24, limits)) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    JSAMPARRAY row = (*decompressor.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&decompressor), JPOOL_IMAGE,
        decompressor.output_width * JDIMENSION(components), 1);
    while (decompressor.output_scanline < decompressor.output_height) {
        const JDIMENSION line = decompressor.output_scanline;
        if (jpeg_read_scanlines(&decompressor, row, 1) != 1) {
            jpeg_destroy_decompress(&decompressor);
            return false;
        }
        copyRow(row[0], components, picture.width,
                picture.pixels.data() + std::size_t(line) * std::size_t(picture.bytesPerRow));
    }
    jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    return true;
}
} // namespace

std::optional<Picture> decodeJpeg(ByteBlock bytes, const DecodeLimits& limits) {
    Picture picture;
    picture.format = PictureFormat::Jpeg;
    jpeg_decompress_struct decompressor{};
    JumpingErrorManager errors{};
    JpegChunkSource source{};
    if (!decompressInto(bytes, limits, picture, decompressor, errors, source)) {
        return std::nullopt;
    }
    return picture;
}

} // namespace korvanta
