#include "calc/number_text.h"
#include "tests/calc/double_bits.h"
#include "tests/calc/exact_expansion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace korvanta {
namespace {

using testing::doubleFromBits;

struct WriteCase {
    double value;
    std::string text;
};

void PrintTo(const WriteCase& writeCase, std::ostream* out) {
    *out << testing::describe(writeCase.value);
}

class NumberToText : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NumberToText, WritesTheDocumentedText) {
    EXPECT_EQ(numberToText(GetParam().value), GetParam().text);
}

const double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Documented, NumberToText,
    ::testing::Values(
        WriteCase{0.175, "0.175"}, WriteCase{0.030625, "0.030625"},
        WriteCase{0.0961625, "0.0961625"}, WriteCase{0.6731375, "0.6731375"},
        WriteCase{1.0 / 3, "0.3333333333333"}, WriteCase{2.0 / 3, "0.6666666666667"},
        WriteCase{100, "100"}, WriteCase{-2.5, "-2.5"}, WriteCase{0.0001, "0.0001"},
        WriteCase{0.00001, "1e-005"}, WriteCase{1e-7, "1e-007"},
        WriteCase{9999999999999, "9999999999999"}, WriteCase{1e13, "1e+013"},
        WriteCase{99999999999999, "1e+014"}, WriteCase{1e20, "1e+020"},
        WriteCase{123456789012345, "1.234567890123e+014"},
        WriteCase{1234567890123.5, "1234567890124"}, WriteCase{1234567890122.5, "1234567890123"},
        WriteCase{1.0000000000045, "1.000000000005"}, WriteCase{1.0000000000095, "1.00000000001"},
        WriteCase{1.2345678901235, "1.234567890124"}, WriteCase{DBL_MAX, "1.797693134862e+308"},
        WriteCase{-DBL_MAX, "-1.797693134862e+308"},
        WriteCase{4.9406564584124654e-324, "4.940656458412e-324"}, WriteCase{0.0, "0"},
        WriteCase{-0.0, "0"}, WriteCase{infinity, "1.#INF"}, WriteCase{-infinity, "-1.#INF"},
        WriteCase{doubleFromBits(testing::defaultNaNBits), "-1.#IND"}));

INSTANTIATE_TEST_SUITE_P(
    Layout, NumberToText,
    ::testing::Values(WriteCase{-0.00012345678901234, "-0.0001234567890123"},
                      WriteCase{0.000099999999999999, "0.0001"},
                      WriteCase{0.0000999999999999, "9.99999999999e-005"},
                      WriteCase{9999999999999.5, "1e+013"}, WriteCase{-1.5e-300, "-1.5e-300"},
                      WriteCase{123.456, "123.456"}, WriteCase{1e22, "1e+022"},
                      WriteCase{1e21, "1e+021"},
                      WriteCase{doubleFromBits(3), "1.482196937524e-323"},
                      WriteCase{2.2250738585072014e-308, "2.225073858507e-308"}, WriteCase{7, "7"},
                      WriteCase{-0.5, "-0.5"}));

INSTANTIATE_TEST_SUITE_P(
    NaNs, NumberToText,
    ::testing::Values(WriteCase{doubleFromBits(0x7FF8000000000000), "1.#QNAN"},
                      WriteCase{doubleFromBits(0x7FF0000000000001), "1.#QNAN"},
                      WriteCase{doubleFromBits(0x7FFFFFFFFFFFFFFF), "1.#QNAN"},
                      WriteCase{doubleFromBits(0xFFF8000000000001), "-1.#QNAN"},
                      WriteCase{doubleFromBits(0xFFF0000000000001), "-1.#QNAN"},
                      WriteCase{doubleFromBits(0xFFF8000000000000), "-1.#IND"}));

// The significant digits and decimal exponent a text shows, without trailing zeros.
struct ShownDigits {
    std::string digits;
    int exponent;
    bool operator==(const ShownDigits&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownDigits& shown) {
    return out << shown.digits << " e" << shown.exponent;
}

std::string withoutTrailingZeros(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

ShownDigits digitsOfText(std::string text) {
    if (text.front() == '-') {
        text.erase(0, 1);
    }
    const auto e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        if (mantissa.size() > 1) {
            mantissa.erase(1, 1);
        }
        return {withoutTrailingZeros(mantissa), std::stoi(text.substr(e + 1))};
    }
    const auto point = text.find('.');
    const std::string integerPart = text.substr(0, point);
    const std::string fractionPart = point == std::string::npos ? "" : text.substr(point + 1);
    if (integerPart != "0") {
        return {withoutTrailingZeros(integerPart + fractionPart),
                static_cast<int>(integerPart.size()) - 1};
    }
    const auto zeros = fractionPart.find_first_not_of('0');
    return {withoutTrailingZeros(fractionPart.substr(zeros)), -static_cast<int>(zeros) - 1};
}

// Adds one to the last digit of a digit string; a carry out of the first digit gives "1"
// followed by zeros and raises the exponent.
void incrementDigits(std::string& digits, int& exponent) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i--] = '0';
    }
    if (i >= 0) {
        ++digits[i];
    } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
}

// The digits by the rule, worked on the full expansion that the C library prints.
ShownDigits expectedDigits(double value) {
    auto [digits, exponent] = testing::exactExpansion(value);
    digits.resize(18);
    const bool roundTo17 = digits[17] >= '5';
    digits.resize(17);
    if (roundTo17) {
        incrementDigits(digits, exponent);
    }
    const bool roundTo13 = digits[13] >= '5';
    digits.resize(13);
    if (roundTo13) {
        incrementDigits(digits, exponent);
    }
    return {withoutTrailingZeros(digits), exponent};
}

void expectDigitsByTheRule(double value) {
    const std::string text = numberToText(value);
    ASSERT_GE(text.size(), 1u);
    ASSERT_LE(text.size(), 20u);
    const ShownDigits shown = digitsOfText(text);
    ASSERT_EQ(shown, expectedDigits(value)) << text << " for " << testing::describe(value);
    const bool exponentForm = text.find('e') != std::string::npos;
    ASSERT_EQ(exponentForm, shown.exponent < -4 || shown.exponent >= 13) << text;
}

TEST(NumberToTextDigits, FollowTheExactExpansionForRandomDoubles) {
    std::mt19937_64 random(42);
    for (int i = 0; i < 100000; ++i) {
        const double value = doubleFromBits(random() & 0x7FEFFFFFFFFFFFFF);
        if (value == 0) {
            continue;
        }
        expectDigitsByTheRule((i & 1) != 0 ? value : -value);
    }
}

// Doubles whose expansion ends right at or next to the digits kept: exact powers of ten and
// their neighbours, decimals of few digits, subnormals.
TEST(NumberToTextDigits, FollowTheExactExpansionNearDecimalBoundaries) {
    std::mt19937_64 random(3);
    for (int exponent = -330; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double value :
             {power, std::nextafter(power, 0.0), std::nextafter(power, infinity), power * 1.25,
              power * 9.9999999999995}) {
            if (value > 0 && std::isfinite(value)) {
                expectDigitsByTheRule(value);
            }
        }
    }
    for (int i = 0; i < 20000; ++i) {
        const double value = static_cast<double>(random() % 100000000000000) /
                             std::pow(10.0, static_cast<double>(random() % 40));
        if (value > 0) {
            expectDigitsByTheRule(value);
            expectDigitsByTheRule(std::nextafter(value, 0.0));
        }
    }
    for (std::uint64_t bits = 1; bits < (std::uint64_t{1} << 52); bits = bits * 3 + 1) {
        expectDigitsByTheRule(doubleFromBits(bits));
    }
}

TEST(NumberTextRoundTrip, TextOfTheNumberReadFromATextIsTheSame) {
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> everyday(-1000.0, 1000.0);
    for (int i = 0; i < 100000; ++i) {
        const double value = (i & 1) != 0 ? doubleFromBits(random()) : everyday(random);
        const std::string text = numberToText(value);
        // "-1.#QNAN" reads as the NaN of an invalid operation, the one NaN with its own text.
        const std::string expected = text == "-1.#QNAN" ? "-1.#IND" : text;
        ASSERT_EQ(numberToText(textToNumber(text)), expected) << testing::describe(value);
    }
}

TEST(NumberTextRoundTrip, ReadsBackWithinThirteenDigits) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 10000; ++i) {
        const double value = doubleFromBits(random() & 0x7FEFFFFFFFFFFFFF);
        const double back = textToNumber(numberToText(value));
        if (std::fpclassify(value) == FP_NORMAL) {
            ASSERT_NEAR(back / value, 1.0, 5.1e-13) << testing::describe(value);
        }
    }
    EXPECT_EQ(testing::bitsOf(textToNumber(numberToText(-0.0))), 0u);
}

} // namespace
} // namespace korvanta
