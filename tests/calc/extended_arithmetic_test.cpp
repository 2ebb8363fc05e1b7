#include "calc/extended_arithmetic.h"
#include "tests/calc/double_bits.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <limits>
#include <random>
#include <vector>

namespace korvanta {
namespace {

using testing::bitsOf;
using testing::describe;
using testing::doubleFromBits;

enum class Operation { multiply, divide };

struct ArithmeticCase {
    const char* name;
    Operation operation;
    double a;
    double b;
    double result;
};

double apply(Operation operation, double a, double b) {
    return operation == Operation::multiply ? multiplyExtended(a, b) : divideExtended(a, b);
}

class ExtendedArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ExtendedArithmetic, GivesTheTwiceRoundedResult) {
    const ArithmeticCase& c = GetParam();
    const double result = apply(c.operation, c.a, c.b);
    EXPECT_EQ(bitsOf(result), bitsOf(c.result))
        << describe(result) << " instead of " << describe(c.result);
}

constexpr auto multiply = Operation::multiply;
constexpr auto divide = Operation::divide;
const double infinity = std::numeric_limits<double>::infinity();
const double defaultNaN = doubleFromBits(testing::defaultNaNBits);
const double smallestSubnormal = doubleFromBits(1);

// Pairs where rounding to 64 bits first lands exactly halfway between two doubles, so that
// the result differs by one unit from a single IEEE operation.
INSTANTIATE_TEST_SUITE_P(
    DoubleRounding, ExtendedArithmetic,
    ::testing::Values(
        ArithmeticCase{"ProductRoundsDown", multiply, 0x1.b167c1ecfe14dp+0, 0x1.02da76d414474p+0,
                       0x1.b63c6cf8db85ep+0},
        ArithmeticCase{"ProductRoundsUp", multiply, 0x1.7fc222496fdb8p+0, 0x1.38e780c903ba7p+0,
                       0x1.d50fa304d6bfep+0},
        ArithmeticCase{"ProductAboveTwo", multiply, 0x1.e343c80492a01p+0, 0x1.5d0c160980521p+0,
                       0x1.49751c3aaf752p+1},
        ArithmeticCase{"NegativeProduct", multiply, -0x1.b167c1ecfe14dp+0, 0x1.02da76d414474p+0,
                       -0x1.b63c6cf8db85ep+0},
        ArithmeticCase{"QuotientRoundsDown", divide, 0x1.22df4013c1b2bp+0, 0x1.89b27da64a56cp+0,
                       0x1.7a46d7c389a3ep-1},
        ArithmeticCase{"QuotientRoundsUp", divide, 0x1.a30d24e17469fp+0, 0x1.045949998bfb5p+0,
                       0x1.9c0d38ee071a8p+0},
        // The exact product is 2^-1043 (1 + 2^-32 + tiny): a single rounding to the 32 bits a
        // subnormal keeps there goes up, the 64-bit rounding first makes it an exact tie.
        ArithmeticCase{"SubnormalProduct", multiply, 0x1.0000000000001p-500, 0x1.00000000fffffp-543,
                       0x1p-1043}));

INSTANTIATE_TEST_SUITE_P(
    Ranges, ExtendedArithmetic,
    ::testing::Values(
        ArithmeticCase{"Exact", multiply, 0.5, 0.5, 0.25},
        ArithmeticCase{"HalfOfAnOddSubnormalTiesToEven", divide, doubleFromBits(3), 2.0,
                       doubleFromBits(2)},
        ArithmeticCase{"HalfOfTheSmallestSubnormal", divide, smallestSubnormal, 2.0, 0.0},
        ArithmeticCase{"ThreeQuartersOfTheSmallestSubnormal", multiply, smallestSubnormal, 0.75,
                       smallestSubnormal},
        ArithmeticCase{"UnderflowToZero", multiply, 1e-200, 1e-200, 0.0},
        ArithmeticCase{"UnderflowKeepsSign", multiply, -1e-200, 1e-200, -0.0},
        ArithmeticCase{"SubnormalTimesSubnormal", multiply, smallestSubnormal, smallestSubnormal,
                       0.0},
        ArithmeticCase{"OverflowToInfinity", multiply, 1e200, 1e200, infinity},
        ArithmeticCase{"NegativeOverflow", multiply, -DBL_MAX, 2.0, -infinity},
        ArithmeticCase{"JustBelowOverflow", multiply, DBL_MAX, 1.0, DBL_MAX},
        ArithmeticCase{"QuotientOverflow", divide, DBL_MAX, 0.5, infinity},
        ArithmeticCase{"SubnormalDivisor", divide, 1.0, smallestSubnormal, infinity},
        ArithmeticCase{"SubnormalDividend", divide, smallestSubnormal, 0x1p-60, 0x1p-1014},
        ArithmeticCase{"Thirds", divide, 1.0, 3.0, 1.0 / 3},
        ArithmeticCase{"Halving", divide, 0.35, 2.0, 0.175}));

INSTANTIATE_TEST_SUITE_P(
    SpecialOperands, ExtendedArithmetic,
    ::testing::Values(
        ArithmeticCase{"InfinityTimesZero", multiply, infinity, 0.0, defaultNaN},
        ArithmeticCase{"ZeroTimesNegativeInfinity", multiply, -0.0, -infinity, defaultNaN},
        ArithmeticCase{"ZeroByZero", divide, 0.0, 0.0, defaultNaN},
        ArithmeticCase{"InfinityByInfinity", divide, -infinity, infinity, defaultNaN},
        ArithmeticCase{"InfinityTimesNumber", multiply, infinity, -3.0, -infinity},
        ArithmeticCase{"InfinityTimesInfinity", multiply, infinity, infinity, infinity},
        ArithmeticCase{"NumberByZero", divide, -1.0, 0.0, -infinity},
        ArithmeticCase{"NumberByNegativeZero", divide, 1.0, -0.0, -infinity},
        ArithmeticCase{"NumberByInfinity", divide, 5.0, -infinity, -0.0},
        ArithmeticCase{"InfinityByZero", divide, infinity, 0.0, infinity},
        ArithmeticCase{"ZeroByNumber", divide, -0.0, 2.0, -0.0},
        ArithmeticCase{"SignedZeroProduct", multiply, -0.0, 3.0, -0.0},
        ArithmeticCase{"QuietNaNPassesThrough", multiply, doubleFromBits(0x7FF8000000000123), 2.0,
                       doubleFromBits(0x7FF8000000000123)},
        ArithmeticCase{"SignalingNaNComesOutQuiet", multiply, 1.0,
                       doubleFromBits(0xFFF0000000000123), doubleFromBits(0xFFF8000000000123)},
        ArithmeticCase{"NaNTimesZeroStaysThatNaN", multiply, doubleFromBits(0x7FF0000000000001),
                       infinity, doubleFromBits(0x7FF8000000000001)},
        ArithmeticCase{"LargerSignificandWins", divide, doubleFromBits(0x7FF8000000000001),
                       doubleFromBits(0xFFF8000000000002), doubleFromBits(0xFFF8000000000002)},
        ArithmeticCase{"LargerSignificandWinsFirst", multiply, doubleFromBits(0xFFF0000000000009),
                       doubleFromBits(0x7FF8000000000002), doubleFromBits(0xFFF8000000000009)}));

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// On x86 the compiler's long double is the x87 format; its arithmetic, stored to a double, is
// the reference for random operands of every kind.
TEST(ExtendedArithmeticAgainstX87, MatchesForRandomOperands) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 1000000; ++i) {
        double a = doubleFromBits(random());
        double b = doubleFromBits(random());
        if (i % 2 == 0) {
            a = doubleFromBits((random() & 0x800FFFFFFFFFFFFF) | 0x3FF0000000000000);
            b = doubleFromBits((random() & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
        }
        const volatile long double extendedA = a;
        const volatile long double extendedB = b;
        const auto product = static_cast<double>(extendedA * extendedB);
        const auto quotient = static_cast<double>(extendedA / extendedB);
        ASSERT_EQ(bitsOf(multiplyExtended(a, b)), bitsOf(product)) << describe(a) << describe(b);
        ASSERT_EQ(bitsOf(divideExtended(a, b)), bitsOf(quotient)) << describe(a) << describe(b);
    }
}
#endif

TEST(ExtendedArithmeticRoundingMode, DoesNotDependOnTheCurrentMode) {
    std::mt19937_64 random(8);
    std::vector<double> operands;
    for (int i = 0; i < 2000; ++i) {
        operands.push_back(doubleFromBits(random()));
    }
    std::vector<std::uint64_t> expected;
    for (std::size_t i = 0; i + 1 < operands.size(); ++i) {
        expected.push_back(bitsOf(multiplyExtended(operands[i], operands[i + 1])));
        expected.push_back(bitsOf(divideExtended(operands[i], operands[i + 1])));
    }
    for (const int mode : {FE_UPWARD, FE_TOWARDZERO, FE_DOWNWARD}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        std::vector<std::uint64_t> results;
        for (std::size_t i = 0; i + 1 < operands.size(); ++i) {
            results.push_back(bitsOf(multiplyExtended(operands[i], operands[i + 1])));
            results.push_back(bitsOf(divideExtended(operands[i], operands[i + 1])));
        }
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(results, expected) << "rounding mode " << mode;
    }
}

} // namespace
} // namespace korvanta
