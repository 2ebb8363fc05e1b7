#include "calc/decimal_to_double.h"
#include "calc/double_rounding.h"
#include "calc/number_text.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace korvanta {

namespace {

constexpr std::int64_t headDigitLimit = 19;
constexpr std::int64_t keptDigitLimit = 24;
constexpr std::int64_t exponentLimit = 5200;

bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

bool isWhiteSpace(char c) {
    return (c >= 0x09 && c <= 0x0D) || c == ' ';
}

bool isAscii(std::string_view text) {
    unsigned char highBits = 0;
    for (const char c : text) {
        highBits |= static_cast<unsigned char>(c);
    }
    return highBits < 0x80;
}

// A scan over folded text: `next` moves past what is taken.
struct Cursor {
    const char* next;
    const char* end;

    bool at(char c) const { return next != end && *next == c; }
    bool atDigit() const { return next != end && isDigit(*next); }
    bool startsWith(std::string_view word) const {
        return static_cast<std::size_t>(end - next) >= word.size() &&
               std::string_view(next, word.size()) == word;
    }
};

struct Mantissa {
    // The value of the significant digits taking part (the first 24, rounded by the 25th) is
    // digits * 10^(pointPosition - keptCount): the point stands pointPosition digits after
    // the first significant one.
    Uint128 digits = 0;
    std::int64_t keptCount = 0;
    std::int64_t pointPosition = 0;
    bool hasDigit = false;
};

class MantissaScanner {
  public:
    explicit MantissaScanner(Cursor& cursor) : cursor_(cursor) {}

    Mantissa scan() {
        const char* const start = cursor_.next;
        skipZeros();
        takeSignificantDigits();
        std::int64_t pointPosition = count_;
        bool hasDigit = cursor_.next != start;
        if (cursor_.at('.')) {
            ++cursor_.next;
            const char* const fractionStart = cursor_.next;
            if (count_ == 0) {
                pointPosition -= skipZeros();
            }
            takeSignificantDigits();
            hasDigit = hasDigit || cursor_.next != fractionStart;
        }
        const std::int64_t keptCount = count_ < keptDigitLimit ? count_ : keptDigitLimit;
        const Uint128 digits = Uint128{head_} * tailScale_ + tail_ + (roundUp_ ? 1 : 0);
        return {digits, keptCount, pointPosition, hasDigit};
    }

  private:
    std::int64_t skipZeros() {
        const char* const start = cursor_.next;
        while (cursor_.at('0')) {
            ++cursor_.next;
        }
        return cursor_.next - start;
    }

    void takeSignificantDigits() {
        const char* next = cursor_.next;
        const char* const end = cursor_.end;
        std::uint64_t head = head_;
        std::int64_t count = count_;
        for (; count < headDigitLimit && next != end && isDigit(*next); ++next, ++count) {
            head = head * 10 + static_cast<std::uint64_t>(*next - '0');
        }
        head_ = head;
        for (; next != end && isDigit(*next); ++next, ++count) {
            const auto digit = static_cast<std::uint64_t>(*next - '0');
            if (count < keptDigitLimit) {
                tail_ = tail_ * 10 + digit;
                tailScale_ *= 10;
            } else if (count == keptDigitLimit) {
                roundUp_ = digit >= 5;
            }
        }
        count_ = count;
        cursor_.next = next;
    }

    Cursor& cursor_;
    std::uint64_t head_ = 0;
    std::uint64_t tail_ = 0;
    std::uint64_t tailScale_ = 1;
    bool roundUp_ = false;
    std::int64_t count_ = 0;
};

// The exponent after e, E, d or D, limited to 5201 in magnitude; 0 and the cursor untouched when
// the letter is not followed by an optionally signed digit.
std::int64_t scanExponent(Cursor& cursor) {
    if (!(cursor.at('e') || cursor.at('E') || cursor.at('d') || cursor.at('D'))) {
        return 0;
    }
    Cursor ahead{cursor.next + 1, cursor.end};
    bool negative = false;
    if (ahead.at('+') || ahead.at('-')) {
        negative = *ahead.next == '-';
        ++ahead.next;
    }
    if (!ahead.atDigit()) {
        return 0;
    }
    std::int64_t magnitude = 0;
    for (; ahead.atDigit(); ++ahead.next) {
        magnitude = magnitude * 10 + (*ahead.next - '0');
        if (magnitude > exponentLimit) {
            magnitude = exponentLimit + 1;
            break;
        }
    }
    cursor = ahead;
    return negative ? -magnitude : magnitude;
}

// The bits of the magnitude, or nothing when no mantissa digit follows.
std::optional<std::uint64_t> magnitudeBits(Cursor& cursor) {
    // The texts numberToText writes for infinities and NaNs.
    if (cursor.startsWith("1.#INF")) {
        return doubleInfinityBits;
    }
    if (cursor.startsWith("1.#IND") || cursor.startsWith("1.#QNAN")) {
        return doubleInfinityBits | doubleQuietBit;
    }
    const Mantissa mantissa = MantissaScanner(cursor).scan();
    if (!mantissa.hasDigit) {
        return std::nullopt;
    }
    const std::int64_t exponent = scanExponent(cursor);
    if (mantissa.digits == 0) {
        return 0;
    }
    return decimalToDoubleBits(mantissa.digits,
                               mantissa.pointPosition - mantissa.keptCount + exponent);
}

double scanNumber(std::string_view folded) {
    Cursor cursor{folded.data(), folded.data() + folded.size()};
    while (cursor.next != cursor.end && isWhiteSpace(*cursor.next)) {
        ++cursor.next;
    }
    bool negative = false;
    if (cursor.at('+') || cursor.at('-')) {
        negative = *cursor.next == '-';
        ++cursor.next;
    }
    const std::optional<std::uint64_t> magnitude = magnitudeBits(cursor);
    if (!magnitude) {
        return 0.0;
    }
    return std::bit_cast<double>(*magnitude | (negative ? doubleSignBit : 0));
}

} // namespace

double textToNumber(std::string_view text) {
    // Folding changes only texts with two-byte characters.
    if (isAscii(text)) {
        return scanNumber(text);
    }
    return scanNumber(foldFullWidth(text));
}

} // namespace korvanta
