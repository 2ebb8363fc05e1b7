#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvanta::test {

// Reads numbers from bytes; a read past the end gives 0 and clears ok, so that a malformed file
// fails its checks instead of reading out of bounds.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes, std::size_t at = 0)
        : bytes_(bytes), at_(at) {}

    std::uint32_t u8() { return read(1, false); }
    std::uint32_t le16() { return read(2, false); }
    std::uint32_t le32() { return read(4, false); }
    std::uint32_t be16() { return read(2, true); }
    std::uint32_t be32() { return read(4, true); }
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > remaining()) {
            ok_ = false;
            at_ = bytes_.size();
            return {};
        }
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }
    void skip(std::size_t count) { take(count); }
    std::size_t position() const { return at_; }
    std::size_t remaining() const { return bytes_.size() - at_; }
    bool ok() const { return ok_; }

  private:
    std::uint32_t read(std::size_t count, bool bigEndian) {
        const auto taken = take(count);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            const std::size_t shift = 8 * (bigEndian ? taken.size() - 1 - i : i);
            value |= std::uint32_t(taken[i]) << shift;
        }
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
    bool ok_ = true;
};

} // namespace korvanta::test
