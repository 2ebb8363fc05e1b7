#include "tools/jpeg_compressor.h"

#include <stdexcept>

namespace korvanta::tools {

namespace {
[[noreturn]] void throwLibjpegError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}
} // namespace

JpegCompressor::JpegCompressor() {
    info_.err = jpeg_std_error(&errors_);
    errors_.error_exit = throwLibjpegError;
    jpeg_create_compress(&info_);
    destination_.init_destination = [](j_compress_ptr info) { of(info).startChunk(); };
    destination_.empty_output_buffer = [](j_compress_ptr info) -> boolean {
        JpegCompressor& compressor = of(info);
        compressor.keepChunk(compressor.chunk_.size());
        compressor.startChunk();
        return TRUE;
    };
    destination_.term_destination = [](j_compress_ptr info) {
        JpegCompressor& compressor = of(info);
        compressor.keepChunk(compressor.chunk_.size() - compressor.destination_.free_in_buffer);
    };
    info_.dest = &destination_;
    info_.client_data = this;
}

JpegCompressor::~JpegCompressor() {
    jpeg_destroy_compress(&info_);
}

JpegCompressor& JpegCompressor::of(j_compress_ptr info) {
    return *static_cast<JpegCompressor*>(info->client_data);
}

void JpegCompressor::startChunk() {
    destination_.next_output_byte = chunk_.data();
    destination_.free_in_buffer = chunk_.size();
}

void JpegCompressor::keepChunk(std::size_t length) {
    bytes_.insert(bytes_.end(), chunk_.begin(), chunk_.begin() + std::ptrdiff_t(length));
}

} // namespace korvanta::tools
