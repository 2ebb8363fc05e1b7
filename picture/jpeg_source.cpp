#include "picture/jpeg_source.h"

#include <algorithm>

#include <jerror.h>

namespace korvanta {

namespace {
// libjpeg-turbo decodes an MCU on its fast Huffman path only while the buffer holds 512 bytes for
// each of its blocks (3072 for 4:2:0), so with chunks this small most MCUs of a file without
// restart markers take the slower path.
constexpr std::size_t chunkSize = 4096;
const JOCTET endOfImage[2] = {0xFF, JPEG_EOI};

JpegChunkSource& sourceOf(j_decompress_ptr decompressor) {
    return *reinterpret_cast<JpegChunkSource*>(decompressor->src);
}

void initSource(j_decompress_ptr) {}

void termSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr decompressor) {
    JpegChunkSource& source = sourceOf(decompressor);
    if (source.handedOut >= source.size) {
        if (source.size == 0) {
            ERREXIT(decompressor, JERR_INPUT_EMPTY);
        }
        WARNMS(decompressor, JWRN_JPEG_EOF);
        source.manager.next_input_byte = endOfImage;
        source.manager.bytes_in_buffer = sizeof endOfImage;
        return TRUE;
    }
    const std::size_t count = std::min(chunkSize, source.size - source.handedOut);
    source.manager.next_input_byte = source.bytes + source.handedOut;
    source.manager.bytes_in_buffer = count;
    source.handedOut += count;
    return TRUE;
}

void skipInputData(j_decompress_ptr decompressor, long count) {
    if (count <= 0) {
        return;
    }
    JpegChunkSource& source = sourceOf(decompressor);
    const std::size_t skip = std::size_t(count);
    if (skip <= source.manager.bytes_in_buffer) {
        source.manager.next_input_byte += skip;
        source.manager.bytes_in_buffer -= skip;
        return;
    }
    const std::size_t beyondBuffer = skip - source.manager.bytes_in_buffer;
    source.handedOut +=
        std::min(beyondBuffer, source.size - std::min(source.size, source.handedOut));
    source.manager.bytes_in_buffer = 0;
    source.manager.next_input_byte = source.bytes + std::min(source.handedOut, source.size);
}
} // namespace

void attachChunkSource(jpeg_decompress_struct& decompressor, JpegChunkSource& source,
                       ByteBlock bytes) {
    source.manager.init_source = initSource;
    source.manager.fill_input_buffer = fillInputBuffer;
    source.manager.skip_input_data = skipInputData;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = termSource;
    source.manager.next_input_byte = nullptr;
    source.manager.bytes_in_buffer = 0;
    source.bytes = bytes.data();
    source.size = bytes.size();
    source.handedOut = 0;
    decompressor.src = &source.manager;
}

} // namespace korvanta
