#include "picture/gif_lzw.h"

#include "picture/little_endian.h"

#include <cstring>

namespace korvanta {

namespace {
constexpr unsigned tableSize = 4096;
constexpr unsigned largestCodeSize = 12;

// Copies a string that appeared earlier in the output. Source and target may overlap when a code
// repeats the string just written; then the copy must run forward a byte at a time unless the
// distance allows whole 8-byte steps.
void copyEarlierString(std::uint8_t* target, const std::uint8_t* source, unsigned length) {
    if (target - source >= 8) {
        for (unsigned i = 0; i < length; i += 8) {
            std::memcpy(target + i, source + i, 8);
        }
        return;
    }
    for (unsigned i = 0; i < length; ++i) {
        target[i] = source[i];
    }
}

// Each code stands for a string already present in the output, so the table only records where
// that string was written and how long it is.
struct StringTable {
    std::uint32_t start[tableSize];
    std::uint16_t length[tableSize];
};

class CodeReader {
  public:
    CodeReader(const std::uint8_t* codes, std::size_t codeBytes)
        : codes_(codes), totalBits_(std::uint64_t(codeBytes) * 8) {}

    bool hasCode(unsigned codeSize) const { return position_ + codeSize <= totalBits_; }

    unsigned read(unsigned codeSize, unsigned mask) {
        const std::uint64_t window = readLe64(codes_ + (position_ >> 3));
        position_ += codeSize;
        return unsigned(window >> ((position_ - codeSize) & 7)) & mask;
    }

  private:
    const std::uint8_t* codes_;
    std::uint64_t totalBits_;
    std::uint64_t position_ = 0;
};
} // namespace

bool decodeGifLzw(const std::uint8_t* codes, std::size_t codeBytes, int minimumCodeSize,
                  std::uint8_t* pixels, std::size_t pixelCount) {
    const unsigned clearCode = 1u << minimumCodeSize;
    const unsigned endCode = clearCode + 1;
    const unsigned firstCodeSize = unsigned(minimumCodeSize) + 1;
    StringTable table;
    CodeReader reader(codes, codeBytes);
    unsigned codeSize = firstCodeSize;
    unsigned codeMask = (1u << codeSize) - 1;
    unsigned nextCode = clearCode + 2;
    bool hasPrevious = false;
    std::size_t previousStart = 0;
    unsigned previousLength = 0;
    std::size_t written = 0;
    while (written < pixelCount && reader.hasCode(codeSize)) {
        const unsigned code = reader.read(codeSize, codeMask);
        if (code == clearCode) {
            codeSize = firstCodeSize;
            codeMask = (1u << codeSize) - 1;
            nextCode = clearCode + 2;
            hasPrevious = false;
            continue;
        }
        if (code == endCode) {
            break;
        }
        if (code > nextCode || (code == nextCode && !hasPrevious)) {
            return false;
        }
        // The new entry is the previous string plus the first byte of this one, which is exactly
        // what the output will hold at the previous string's place once this code is written.
        if (hasPrevious && nextCode < tableSize) {
            table.start[nextCode] = std::uint32_t(previousStart);
            table.length[nextCode] = std::uint16_t(previousLength + 1);
            ++nextCode;
            if (nextCode == (1u << codeSize) && codeSize < largestCodeSize) {
                ++codeSize;
                codeMask = (1u << codeSize) - 1;
            }
        }
        std::uint8_t* target = pixels + written;
        unsigned length = 1;
        if (code < clearCode) {
            *target = std::uint8_t(code);
        } else {
            length = table.length[code];
            copyEarlierString(target, pixels + table.start[code], length);
        }
        previousStart = written;
        previousLength = length;
        hasPrevious = true;
        written += length;
    }
    return true;
}

} // namespace korvanta
