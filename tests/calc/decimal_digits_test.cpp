#include "calc/decimal_digits.h"
#include "tests/calc/double_bits.h"
#include "tests/calc/exact_expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace korvanta {
namespace {

void expectTruncatedExpansion(double value) {
    const DecimalDigits digits = firstEighteenDigits(testing::bitsOf(value));
    const testing::Expansion expansion = testing::exactExpansion(value);
    ASSERT_EQ(std::to_string(digits.digits), expansion.digits.substr(0, 18))
        << testing::describe(value);
    ASSERT_EQ(digits.exponent, expansion.exponent) << testing::describe(value);
}

// Doubles whose expansion ends within 18 digits, where the scaled product comes out exactly
// at a whole number, and their neighbours.
TEST(FirstEighteenDigits, AreTheTruncatedExpansionAtWholeNumbers) {
    std::vector<double> values;
    for (int exponent = 0; exponent <= 22; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double multiple : {1.0, 3.0, 7.0, 125.0, 4096.0, 999999.0}) {
            values.push_back(power * multiple);
        }
    }
    for (int exponent = 50; exponent <= 80; ++exponent) {
        values.push_back(std::ldexp(1.0, exponent));
        values.push_back(std::ldexp(0x1.fffffffffffffp0, exponent));
    }
    for (const double value : values) {
        expectTruncatedExpansion(value);
        expectTruncatedExpansion(std::nextafter(value, 0.0));
        expectTruncatedExpansion(std::nextafter(value, 1e300));
    }
}

TEST(FirstEighteenDigits, AreTheTruncatedExpansionForRandomDoubles) {
    std::mt19937_64 random(17);
    for (int i = 0; i < 50000; ++i) {
        const double value = testing::doubleFromBits(random() & 0x7FEFFFFFFFFFFFFF);
        if (value != 0) {
            expectTruncatedExpansion(value);
        }
    }
}

struct ReductionCase {
    std::uint64_t eighteen;
    int exponent;
    std::uint64_t thirteen;
    int roundedExponent;
};

class RoundToThirteenDigits : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(RoundToThirteenDigits, RoundsHalfUpTwice) {
    const DecimalDigits rounded = roundToThirteenDigits({GetParam().eighteen, GetParam().exponent});
    EXPECT_EQ(rounded.digits, GetParam().thirteen);
    EXPECT_EQ(rounded.exponent, GetParam().roundedExponent);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundToThirteenDigits,
                         ::testing::Values(
                             // the double nearest to 1.2345678901235: its 14th digit becomes 5 only
                             // through the first reduction
                             ReductionCase{123456789012349998, 0, 1234567890124, 0},
                             ReductionCase{123456789012344999, 0, 1234567890123, 0},
                             ReductionCase{123456789012344995, 0, 1234567890123, 0},
                             ReductionCase{123456789012350000, 4, 1234567890124, 4},
                             ReductionCase{999999999999949994, 7, 9999999999999, 7},
                             ReductionCase{999999999999949999, 7, 1000000000000, 8},
                             ReductionCase{999999999999950000, 7, 1000000000000, 8},
                             ReductionCase{999999999999999995, -3, 1000000000000, -2},
                             ReductionCase{100000000000000000, 0, 1000000000000, 0}));

} // namespace
} // namespace korvanta
