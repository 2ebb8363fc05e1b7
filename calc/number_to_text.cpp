#include "calc/decimal_digits.h"
#include "calc/double_rounding.h"
#include "calc/number_text.h"

#include <bit>

namespace korvanta {

namespace {

constexpr int significantDigits = 13;
constexpr std::uint64_t defaultNaNBits = doubleSignBit | doubleInfinityBits | doubleQuietBit;

std::string specialText(std::uint64_t bits) {
    const bool negative = (bits & doubleSignBit) != 0;
    if ((bits & ~doubleSignBit) == doubleInfinityBits) {
        return negative ? "-1.#INF" : "1.#INF";
    }
    if (bits == defaultNaNBits) {
        return "-1.#IND";
    }
    return negative ? "-1.#QNAN" : "1.#QNAN";
}

class TextBuilder {
  public:
    void put(char c) { text_[length_++] = c; }

    void putDigits(const char* digits, int count) {
        for (int i = 0; i < count; ++i) {
            put(digits[i]);
        }
    }

    // The fraction digits, without the trailing zeros and without the point when none is left.
    void putFraction(const char* digits, int count) {
        while (count > 0 && digits[count - 1] == '0') {
            --count;
        }
        if (count > 0) {
            put('.');
            putDigits(digits, count);
        }
    }

    std::string str() const { return std::string(text_, length_); }

  private:
    char text_[24];
    int length_ = 0;
};

void writeThirteenDigits(std::uint64_t value, char* out) {
    for (int i = significantDigits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

void putExponentForm(TextBuilder& text, const char* digits, int exponent) {
    text.put(digits[0]);
    text.putFraction(digits + 1, significantDigits - 1);
    text.put('e');
    text.put(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text.put(static_cast<char>('0' + magnitude / 100));
    text.put(static_cast<char>('0' + magnitude / 10 % 10));
    text.put(static_cast<char>('0' + magnitude % 10));
}

void putPlainForm(TextBuilder& text, const char* digits, int exponent) {
    if (exponent >= 0) {
        text.putDigits(digits, exponent + 1);
        text.putFraction(digits + exponent + 1, significantDigits - exponent - 1);
        return;
    }
    char fraction[significantDigits + 4];
    int count = 0;
    for (int i = 0; i < -exponent - 1; ++i) {
        fraction[count++] = '0';
    }
    for (int i = 0; i < significantDigits; ++i) {
        fraction[count++] = digits[i];
    }
    text.put('0');
    text.putFraction(fraction, count);
}

} // namespace

std::string numberToText(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = bits & ~doubleSignBit;
    if (magnitude >= doubleInfinityBits) {
        return specialText(bits);
    }
    if (magnitude == 0) {
        return "0";
    }
    const DecimalDigits rounded = roundToThirteenDigits(firstEighteenDigits(magnitude));
    char digits[significantDigits];
    writeThirteenDigits(rounded.digits, digits);

    TextBuilder text;
    if ((bits & doubleSignBit) != 0) {
        text.put('-');
    }
    if (rounded.exponent < -4 || rounded.exponent >= significantDigits) {
        putExponentForm(text, digits, rounded.exponent);
    } else {
        putPlainForm(text, digits, rounded.exponent);
    }
    return text.str();
}

} // namespace korvanta
