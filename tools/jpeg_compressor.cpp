/*
 * Gathers libjpeg's output in a fixed chunk that is appended to a growing byte vector, and turns
 * its fatal errors into a jump back into run. The callbacks are plain C functions, so each finds
 * its object through client_data.
 */
#include "tools/jpeg_compressor.h"

namespace korvanta::tools {

JpegCompressor::JpegCompressor() {
    info_.err = jpeg_std_error(&errors_);
    errors_.error_exit = jumpBackWithTheMessage;
    // libjpeg keeps the error manager and the client data as it sets up the rest.
    info_.client_data = this;
    run([](jpeg_compress_struct& info) { jpeg_create_compress(&info); });
    destination_.init_destination = [](j_compress_ptr info) { of(info).startChunk(); };
    destination_.empty_output_buffer = [](j_compress_ptr info) -> boolean {
        JpegCompressor& compressor = of(info);
        // libjpeg calls this when the chunk is full, so the full size counts here, whatever
        // free_in_buffer says.
        compressor.keepChunk(compressor.chunk_.size());
        compressor.startChunk();
        return TRUE;
    };
    destination_.term_destination = [](j_compress_ptr info) {
        JpegCompressor& compressor = of(info);
        compressor.keepChunk(compressor.chunk_.size() - compressor.destination_.free_in_buffer);
    };
    // Set after creation, because jpeg_create_compress clears the struct apart from err and
    // client_data.
    info_.dest = &destination_;
}

JpegCompressor::~JpegCompressor() {
    jpeg_destroy_compress(&info_);
}

JpegCompressor& JpegCompressor::of(j_compress_ptr info) {
    return *static_cast<JpegCompressor*>(info->client_data);
}

void JpegCompressor::jumpBackWithTheMessage(j_common_ptr info) {
    JpegCompressor& compressor = *static_cast<JpegCompressor*>(info->client_data);
    (*info->err->format_message)(info, compressor.message_);
    // Lands in the setjmp of the run call in progress, so libjpeg may only be called inside run
    // wherever it can fail.
    std::longjmp(compressor.failure_, 1);
}

void JpegCompressor::startChunk() {
    destination_.next_output_byte = chunk_.data();
    destination_.free_in_buffer = chunk_.size();
}

void JpegCompressor::keepChunk(std::size_t length) {
    bytes_.insert(bytes_.end(), chunk_.begin(), chunk_.begin() + std::ptrdiff_t(length));
}

} // namespace korvanta::tools
