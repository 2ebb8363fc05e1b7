#include "picture/jpeg_decoder.h"

#include "picture/jpeg_source.h"
#include "picture/pixel_store.h"

#include <csetjmp>

#include <jerror.h>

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

// Reads the next scanline into a new row at the end of the picture, left unfilled until libjpeg
// writes it. A colour scanline goes straight into that row; a grey one goes through `greyRow` and
// is spread into red, green, blue.
bool readRow(jpeg_decompress_struct& decompressor, JSAMPROW greyRow, Picture& picture) {
    const std::size_t rowStart = picture.pixels.size();
    picture.pixels.resize(rowStart + std::size_t(picture.bytesPerRow));
    JSAMPROW target = picture.pixels.data() + rowStart;
    JSAMPROW scanline = decompressor.output_components == 3 ? target : greyRow;
    if (jpeg_read_scanlines(&decompressor, &scanline, 1) != 1) {
        return false;
    }
    if (scanline == greyRow) {
        for (int x = 0; x < picture.width; ++x) {
            target[3 * x] = target[3 * x + 1] = target[3 * x + 2] = greyRow[x];
        }
    }
    return true;
}

// Destroys the decompressor on every way out of decoding: a failure, libjpeg's fatal-error jump
// or running out of memory. Destroying it twice, or before it was created, is harmless.
struct DecompressorRelease {
    jpeg_decompress_struct& decompressor;
    ~DecompressorRelease() { jpeg_destroy_decompress(&decompressor); }
};

// Whatever libjpeg stumbled over once the bytes had run out, it would not have met in the whole
// file.
DecodeFailure libraryFailure(int messageCode, const JpegMemorySource& source) {
    if (messageCode == JERR_INPUT_EMPTY || source.ranOut) {
        return DecodeFailure::Truncated;
    }
    switch (messageCode) {
    case JERR_NO_SOI:
        return DecodeFailure::WrongSignature;
    case JERR_NO_IMAGE:
        return DecodeFailure::NoImage;
    default:
        return DecodeFailure::CorruptData;
    }
}

// Everything libjpeg can leave by its fatal-error jump lives in C structures here or in the
// caller's frame, so the jump skips no C++ destructor.
std::optional<DecodeFailure> decompressInto(ByteBlock bytes, const DecodeLimits& limits,
                                            Picture& picture, jpeg_decompress_struct& decompressor,
                                            JumpingErrorManager& errors, JpegMemorySource& source) {
    decompressor.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = returnToDecoder;
    errors.manager.output_message = discardMessage;
    errors.manager.emit_message = discardLeveledMessage;
    if (setjmp(errors.decoderState) != 0) {
        return libraryFailure(errors.manager.msg_code, source);
    }
    jpeg_create_decompress(&decompressor);
    attachMemorySource(decompressor, source, bytes);
    jpeg_read_header(&decompressor, TRUE);
    if (std::uint64_t(decompressor.image_width) * decompressor.image_height > limits.maxPixels) {
        return DecodeFailure::OverPixelLimit;
    }
    jpeg_start_decompress(&decompressor);
    const int components = decompressor.output_components;
    if (components != 3 && components != 1) {
        return DecodeFailure::UnsupportedComponents;
    }
    if (const auto refused =
            reservePixels(picture, decompressor.output_width, decompressor.output_height,
                          PixelLayout::Rgb24, limits)) {
        return refused;
    }
    // The grey row belongs to libjpeg's memory pool, which its own destruction frees.
    JSAMPARRAY greyRow = (*decompressor.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&decompressor), JPOOL_IMAGE, decompressor.output_width, 1);
    while (decompressor.output_scanline < decompressor.output_height) {
        if (!readRow(decompressor, greyRow[0], picture)) {
            return DecodeFailure::CorruptData;
        }
    }
    jpeg_finish_decompress(&decompressor);
    return std::nullopt;
}
} // namespace

Decoded<Picture> decodeJpeg(ByteBlock bytes, const DecodeLimits& limits) {
    Picture picture;
    picture.format = PictureFormat::Jpeg;
    jpeg_decompress_struct decompressor{};
    JumpingErrorManager errors{};
    JpegMemorySource source{};
    const DecompressorRelease release{decompressor};
    if (const auto failure = decompressInto(bytes, limits, picture, decompressor, errors, source)) {
        return *failure;
    }
    return picture;
}

} // namespace korvanta
