#include "tools/gif_code_writer.h"

namespace korvanta::tools {

namespace {
constexpr unsigned maximumCodes = 4096;
constexpr unsigned maximumWidth = 12;
} // namespace

GifCodeWriter::GifCodeWriter(unsigned minimumCodeSize)
    : minimumCodeSize_(minimumCodeSize), width_(minimumCodeSize + 1),
      decoderEntries_((1u << minimumCodeSize) + 2) {}

void GifCodeWriter::clear() {
    packer_.put(1u << minimumCodeSize_, width_);
    width_ = minimumCodeSize_ + 1;
    decoderEntries_ = (1u << minimumCodeSize_) + 2;
    codesSinceClear_ = 0;
}

void GifCodeWriter::code(unsigned value) {
    packer_.put(value, width_);
    if (codesSinceClear_ > 0 && decoderEntries_ < maximumCodes) {
        ++decoderEntries_;
    }
    ++codesSinceClear_;
    if (decoderEntries_ == (1u << width_) && width_ < maximumWidth) {
        ++width_;
    }
}

Bytes GifCodeWriter::end() {
    packer_.put((1u << minimumCodeSize_) + 1, width_);
    return packer_.finish();
}

} // namespace korvanta::tools
