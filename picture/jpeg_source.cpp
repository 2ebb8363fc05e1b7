#include "picture/jpeg_source.h"

#include <jerror.h>

namespace korvanta {

namespace {
const JOCTET endOfImage[2] = {0xFF, JPEG_EOI};

JpegMemorySource& sourceOf(j_decompress_ptr decompressor) {
    return *reinterpret_cast<JpegMemorySource*>(decompressor->src);
}

void initSource(j_decompress_ptr) {}

void termSource(j_decompress_ptr) {}

void supplyEndOfImage(JpegMemorySource& source) {
    source.manager.next_input_byte = endOfImage;
    source.manager.bytes_in_buffer = sizeof endOfImage;
}

// libjpeg-turbo decodes an MCU on its fast Huffman path only while the buffer holds 512 bytes for
// each of its blocks, so the whole file goes at once rather than in chunks.
boolean fillInputBuffer(j_decompress_ptr decompressor) {
    JpegMemorySource& source = sourceOf(decompressor);
    if (source.size == 0) {
        ERREXIT(decompressor, JERR_INPUT_EMPTY);
    }
    if (source.handedOut) {
        WARNMS(decompressor, JWRN_JPEG_EOF);
        supplyEndOfImage(source);
        source.ranOut = true;
        return TRUE;
    }
    source.manager.next_input_byte = source.bytes;
    source.manager.bytes_in_buffer = source.size;
    source.handedOut = true;
    return TRUE;
}

// With everything in the buffer, a skip beyond it is a skip past the end of the file.
void skipInputData(j_decompress_ptr decompressor, long count) {
    if (count <= 0) {
        return;
    }
    JpegMemorySource& source = sourceOf(decompressor);
    const std::size_t skip = std::size_t(count);
    if (skip <= source.manager.bytes_in_buffer) {
        source.manager.next_input_byte += skip;
        source.manager.bytes_in_buffer -= skip;
        return;
    }
    source.handedOut = true;
    source.manager.bytes_in_buffer = 0;
}
} // namespace

void attachMemorySource(jpeg_decompress_struct& decompressor, JpegMemorySource& source,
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
    source.handedOut = false;
    source.ranOut = false;
    decompressor.src = &source.manager;
}

} // namespace korvanta
