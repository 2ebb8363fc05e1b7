#include "calc/decimal_to_double.h"
#include "calc/double_rounding.h"
#include "calc/folded_reader.h"
#include "calc/number_text.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace korvanta {

namespace {

constexpr int keptDigitLimit = 24;
constexpr int headDigitLimit = 19;
constexpr int exponentLimit = 5200;

// The significant digits of a mantissa: the first 24 kept exactly, the 25th only as the
// decision to round them up.
class SignificantDigits {
  public:
    void add(int digit) {
        if (count_ < headDigitLimit) {
            head_ = head_ * 10 + static_cast<std::uint64_t>(digit);
        } else if (count_ < keptDigitLimit) {
            tail_ = tail_ * 10 + static_cast<std::uint64_t>(digit);
            tailScale_ *= 10;
        } else if (count_ == keptDigitLimit) {
            roundUp_ = digit >= 5;
        }
        ++count_;
    }

    std::int64_t count() const { return count_; }
    std::int64_t keptCount() const { return count_ < keptDigitLimit ? count_ : keptDigitLimit; }

    unsigned __int128 keptValue() const {
        return static_cast<unsigned __int128>(head_) * tailScale_ + tail_ + (roundUp_ ? 1 : 0);
    }

  private:
    std::uint64_t head_ = 0;
    std::uint64_t tail_ = 0;
    std::uint64_t tailScale_ = 1;
    bool roundUp_ = false;
    std::int64_t count_ = 0;
};

struct Mantissa {
    SignificantDigits digits;
    // Where the point stands relative to the first significant digit: the value is
    // 0.d1d2d3... * 10^pointPosition.
    std::int64_t pointPosition = 0;
    bool hasDigit = false;
};

bool isWhiteSpace(int c) {
    return (c >= 0x09 && c <= 0x0D) || c == ' ';
}

bool startsWith(FoldedReader reader, std::string_view word) {
    for (const char c : word) {
        if (reader.peek() != static_cast<unsigned char>(c)) {
            return false;
        }
        reader.advance();
    }
    return true;
}

Mantissa scanMantissa(FoldedReader& reader) {
    Mantissa mantissa;
    for (; reader.peekIsDigit(); reader.advance()) {
        mantissa.hasDigit = true;
        const int digit = reader.peek() - '0';
        if (digit != 0 || mantissa.digits.count() != 0) {
            mantissa.digits.add(digit);
            ++mantissa.pointPosition;
        }
    }
    if (reader.peek() != '.') {
        return mantissa;
    }
    reader.advance();
    for (; reader.peekIsDigit(); reader.advance()) {
        mantissa.hasDigit = true;
        const int digit = reader.peek() - '0';
        if (digit == 0 && mantissa.digits.count() == 0) {
            --mantissa.pointPosition;
        } else {
            mantissa.digits.add(digit);
        }
    }
    return mantissa;
}

// The exponent after e, E, d or D, limited to 5201 in magnitude; 0 and the reader untouched when
// the letter is not followed by an optionally signed digit.
std::int64_t scanExponent(FoldedReader& reader) {
    const int letter = reader.peek();
    if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D') {
        return 0;
    }
    FoldedReader ahead = reader;
    ahead.advance();
    bool negative = false;
    if (ahead.peek() == '+' || ahead.peek() == '-') {
        negative = ahead.peek() == '-';
        ahead.advance();
    }
    if (!ahead.peekIsDigit()) {
        return 0;
    }
    std::int64_t magnitude = 0;
    for (; ahead.peekIsDigit(); ahead.advance()) {
        magnitude = magnitude * 10 + (ahead.peek() - '0');
        if (magnitude > exponentLimit) {
            magnitude = exponentLimit + 1;
            break;
        }
    }
    reader = ahead;
    return negative ? -magnitude : magnitude;
}

// The bits of the magnitude, or nothing when no mantissa digit follows.
std::optional<std::uint64_t> magnitudeBits(FoldedReader& reader) {
    // The texts numberToText writes for infinities and NaNs.
    if (startsWith(reader, "1.#INF")) {
        return doubleInfinityBits;
    }
    if (startsWith(reader, "1.#IND") || startsWith(reader, "1.#QNAN")) {
        return doubleInfinityBits | doubleQuietBit;
    }
    const Mantissa mantissa = scanMantissa(reader);
    if (!mantissa.hasDigit) {
        return std::nullopt;
    }
    const std::int64_t exponent = scanExponent(reader);
    const unsigned __int128 digits = mantissa.digits.keptValue();
    if (digits == 0) {
        return 0;
    }
    return decimalToDoubleBits(digits,
                               mantissa.pointPosition - mantissa.digits.keptCount() + exponent);
}

} // namespace

double textToNumber(std::string_view text) {
    FoldedReader reader(text);
    while (isWhiteSpace(reader.peek())) {
        reader.advance();
    }
    bool negative = false;
    if (reader.peek() == '+' || reader.peek() == '-') {
        negative = reader.peek() == '-';
        reader.advance();
    }
    const std::optional<std::uint64_t> magnitude = magnitudeBits(reader);
    if (!magnitude) {
        return 0.0;
    }
    return std::bit_cast<double>(*magnitude | (negative ? doubleSignBit : 0));
}

} // namespace korvanta
