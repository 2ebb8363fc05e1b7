#pragma once

#include "tools/byte_output.h"

#include <cstdint>
#include <utility>

namespace korvanta::tools {

// Codes packed into bytes least significant bit first, as GIF code streams hold them.
class LsbBitPacker {
  public:
    // A code of 1 to 32 bits.
    void put(std::uint32_t code, unsigned bits) {
        pending_ |= std::uint64_t(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            bytes_.push_back(std::uint8_t(pending_));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    // The bytes, the last one filled up with zero bits.
    Bytes finish() {
        if (pendingBits_ > 0) {
            bytes_.push_back(std::uint8_t(pending_));
        }
        pending_ = 0;
        pendingBits_ = 0;
        return std::move(bytes_);
    }

  private:
    Bytes bytes_;
    std::uint64_t pending_ = 0;
    unsigned pendingBits_ = 0;
};

} // namespace korvanta::tools
