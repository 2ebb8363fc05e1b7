#include "calc/number_text.h"
#include "calc/uint128.h"
#include "tests/calc/double_bits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace korvanta {
namespace {

using testing::bitsOf;
using testing::describe;
using testing::doubleFromBits;

struct ReadCase {
    std::string text;
    double value;
};

void PrintTo(const ReadCase& readCase, std::ostream* out) {
    *out << '"' << readCase.text << '"';
}

class TextToNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumber, ReadsTheDocumentedValue) {
    const double value = textToNumber(GetParam().text);
    EXPECT_EQ(bitsOf(value), bitsOf(GetParam().value))
        << describe(value) << " instead of " << describe(GetParam().value);
}

const double infinity = std::numeric_limits<double>::infinity();
const double positiveQuietNaN = doubleFromBits(testing::positiveQuietNaNBits);
const double negativeQuietNaN = doubleFromBits(testing::defaultNaNBits);

INSTANTIATE_TEST_SUITE_P(
    Documented, TextToNumber,
    ::testing::Values(
        ReadCase{"0.35", 0.35}, ReadCase{"  0.35", 0.35}, ReadCase{"+0.35", 0.35},
        ReadCase{"0.35mm", 0.35}, ReadCase{"\t\n\v\f\r 0.35", 0.35},
        // ideographic space, then "0.35"
        ReadCase{"\xA1\xA1"
                 "0.35",
                 0.35},
        // "０．３５"
        ReadCase{"\xA3\xB0\xA3\xAE\xA3\xB3\xA3\xB5", 0.35},
        // "－７"
        ReadCase{"\xA3\xAD\xA3\xB7", -7},
        // "１Ｅ３"
        ReadCase{"\xA3\xB1\xA3\xC5\xA3\xB3", 1000}, ReadCase{"1d3", 1000}, ReadCase{"1D3", 1000},
        // "7根" and "根7"
        ReadCase{"7\xB8\xF9", 7},
        ReadCase{"\xB8\xF9"
                 "7",
                 0},
        // "1,5" and "１，５"
        ReadCase{"1,5", 1}, ReadCase{"\xA3\xB1\xA3\xAC\xA3\xB5", 1}, ReadCase{".5", 0.5},
        ReadCase{"5.", 5}, ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{".", 0}, ReadCase{"-", 0},
        ReadCase{"+.", 0}, ReadCase{"-.", 0}, ReadCase{"1e", 1}, ReadCase{"1e+", 1},
        ReadCase{"1ex", 1}, ReadCase{"1+2", 1}, ReadCase{"1 2", 1}, ReadCase{"00012.5000", 12.5},
        ReadCase{"1e0010", 1e10}, ReadCase{"-0", -0.0}, ReadCase{"-0.000e5", -0.0},
        ReadCase{"1e400", infinity}, ReadCase{"1e5201", infinity}, ReadCase{"-1e400", -infinity},
        ReadCase{"1e-400", 0}, ReadCase{"-1e-400", -0.0}, ReadCase{"0e999999", 0},
        ReadCase{"1e-320", 1e-320}, ReadCase{"0x1A", 0}, ReadCase{"inf", 0}, ReadCase{"nan", 0},
        ReadCase{"-.5e-1", -0.05}, ReadCase{"\xB8", 0}, ReadCase{"5\xA3", 5},
        // a lead byte takes the digit after it as its second byte
        ReadCase{"\xB8"
                 "75",
                 0},
        ReadCase{"12\xB8"
                 "5",
                 12}));

// Infinities and NaNs read back from their own texts.
INSTANTIATE_TEST_SUITE_P(
    SpecialTexts, TextToNumber,
    ::testing::Values(ReadCase{"1.#INF", infinity}, ReadCase{"-1.#INF", -infinity},
                      ReadCase{"  +1.#INF", infinity}, ReadCase{"1.#INFx", infinity},
                      ReadCase{"1.#QNAN", positiveQuietNaN}, ReadCase{"-1.#QNAN", negativeQuietNaN},
                      ReadCase{"-1.#IND", negativeQuietNaN}, ReadCase{"1.#IND", positiveQuietNaN},
                      // "１．＃ＩＮＦ"
                      ReadCase{"\xA3\xB1\xA3\xAE\xA3\xA3\xA3\xC9\xA3\xCE\xA3\xC6", infinity},
                      ReadCase{"2.#INF", 2}, ReadCase{"01.#INF", 1}, ReadCase{"1.#IN", 1},
                      ReadCase{"1.#inf", 1}, ReadCase{"- 1.#INF", 0}));

// At most 24 significant digits count, the 25th rounds them, and an exact halfway value goes
// away from zero: 9007199254740993 lies halfway between 2^53 and 2^53 + 2.
INSTANTIATE_TEST_SUITE_P(
    DigitsAndTies, TextToNumber,
    ::testing::Values(ReadCase{"9007199254740993", 9007199254740994.0},
                      ReadCase{"-9007199254740993", -9007199254740994.0},
                      ReadCase{"9007199254740992.99999999", 9007199254740992.0},
                      ReadCase{"9007199254740992.999999995", 9007199254740994.0},
                      ReadCase{"9007199254740992.9999999949", 9007199254740992.0},
                      ReadCase{"9007199254740992.99999999499999", 9007199254740992.0},
                      ReadCase{"4503599627370496.5", 4503599627370497.0},
                      ReadCase{"18014398509481986", 18014398509481988.0},
                      ReadCase{"1e23", 1.0000000000000001e23},
                      ReadCase{"0.000000000000000009007199254740993e33", 9007199254740994.0},
                      ReadCase{"9999999999999999999999999", 1e25},
                      ReadCase{"123456789012345678901234999e-3", 1.23456789012345678901235e23},
                      ReadCase{"2.4703282292062328e-324", 4.9406564584124654e-324},
                      ReadCase{"2.4703282292062327e-324", 0},
                      ReadCase{"1.7976931348623158e308", 1.7976931348623157e308},
                      ReadCase{"1.7976931348623159e308", infinity}));

// Values within a relative 2^-127 of the midpoint between two doubles but not on it, too close for
// the truncated powers of five to tell the side, so that the exact comparison of value and midpoint
// decides: just below and just above it, for large and for small numbers.
INSTANTIATE_TEST_SUITE_P(
    NearMidpoints, TextToNumber,
    ::testing::Values(ReadCase{"5.46118624619341150695769e90", 5.461186246193411e+90},
                      ReadCase{"1.76674197333560718778421e97", 1.7667419733356074e+97},
                      ReadCase{"3.66203542704368063590348e-186", 3.6620354270436804e-186},
                      ReadCase{"8.60202360389124071047681e-256", 8.602023603891241e-256}));

TEST(TextToNumberExponent, IsLimitedTo5201) {
    EXPECT_EQ(textToNumber("1e99999999999999999999999"), infinity);
    EXPECT_EQ(bitsOf(textToNumber("1e-99999999999999999999999")), 0u);
    // The limited exponent still counts against the position of the point.
    const std::string thousandsOfDigits = "1" + std::string(5300, '0');
    EXPECT_EQ(textToNumber(thousandsOfDigits + "e-5300"), 1e99);
    EXPECT_EQ(textToNumber(thousandsOfDigits + "e-99999"), 1e99);
    EXPECT_EQ(textToNumber("0." + std::string(5300, '0') + "1e5300"), 1e-100);
    EXPECT_EQ(textToNumber(thousandsOfDigits), infinity);
}

TEST(TextToNumberDigits, IgnoresDigitsAfterThe25th) {
    const std::string head = "0.1234567890123456789012345";
    EXPECT_EQ(textToNumber(head + std::string(400, '9')),
              textToNumber("0.123456789012345678901235"));
    EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1"), 0.0);
}

// Whether digits * 10^exponent may lie exactly halfway between two doubles: such a value is
// a dyadic rational whose odd part has 54 bits.
bool mayBeHalfway(Uint128 digits, int exponent) {
    if (exponent < 0) {
        for (int i = 0; i < -exponent; ++i) {
            if (digits % 5 != 0) {
                return false;
            }
            digits /= 5;
        }
    }
    while (digits % 2 == 0) {
        digits /= 2;
    }
    const Uint128 lowest = Uint128{1} << 53;
    for (int i = 0; i < exponent && digits < 2 * lowest; ++i) {
        digits *= 5;
    }
    return digits >= lowest && digits < 2 * lowest;
}

std::string decimalText(Uint128 digits) {
    std::string text;
    do {
        const auto digit = static_cast<std::uint64_t>(digits % 10);
        text.insert(text.begin(), static_cast<char>('0' + digit));
        digits /= 10;
    } while (digits != 0);
    return text;
}

TEST(TextToNumberAgainstFromChars, MatchesWhereNoHalfwayCaseIsPossible) {
    std::mt19937_64 random(20261212);
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const int digitCount = 1 + static_cast<int>(random() % 24);
        Uint128 digits = 0;
        for (int d = 0; d < digitCount; ++d) {
            digits = digits * 10 + random() % 10;
        }
        if (digits == 0) {
            continue;
        }
        const int exponent = static_cast<int>(random() % 700) - 360;
        if (mayBeHalfway(digits, exponent)) {
            continue;
        }
        const std::string text = decimalText(digits) + "e" + std::to_string(exponent);
        double expected = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (error == std::errc::result_out_of_range) {
            expected = exponent > 0 ? infinity : 0.0;
        }
        const double value = textToNumber(text);
        ASSERT_EQ(bitsOf(value), bitsOf(expected)) << text << ": " << describe(value);
        ++compared;
    }
    EXPECT_GT(compared, 190000);
}

// The exact decimal text of the point halfway between a double of magnitude 2^42 to 2^79 and
// the next one up; it has at most 24 significant digits.
std::string halfwayText(double below) {
    int binaryExponent = 0;
    const double fraction = std::frexp(below, &binaryExponent);
    const auto significand = Uint128{static_cast<std::uint64_t>(std::ldexp(fraction, 53))};
    const Uint128 odd = 2 * significand + 1;
    const int oddExponent = binaryExponent - 54;
    if (oddExponent >= 0) {
        return decimalText(odd << oddExponent);
    }
    Uint128 scaled = odd;
    for (int i = 0; i < -oddExponent; ++i) {
        scaled *= 5;
    }
    return decimalText(scaled) + "e-" + std::to_string(-oddExponent);
}

TEST(TextToNumberHalfway, GoesAwayFromZero) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> fraction(1.0, 2.0);
    for (int i = 0; i < 20000; ++i) {
        const double below = std::ldexp(fraction(random), 42 + static_cast<int>(random() % 37));
        const double above = std::nextafter(below, infinity);
        const std::string text = halfwayText(below);
        ASSERT_EQ(textToNumber(text), above) << text;
        ASSERT_EQ(textToNumber("-" + text), -above) << text;
    }
}

} // namespace
} // namespace korvanta
