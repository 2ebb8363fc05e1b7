#include "calc/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace korvanta {
namespace {

// A 128-bit value as its two words. The tables write the expected results out in full, so they
// hold on every target and do not come from the arithmetic under test.
struct Words {
    std::uint64_t high;
    std::uint64_t low;
    bool operator==(const Words&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Words& words) {
    char text[48];
    std::snprintf(text, sizeof text, "{0x%016llX, 0x%016llX}",
                  static_cast<unsigned long long>(words.high),
                  static_cast<unsigned long long>(words.low));
    return out << text;
}

Uint128 valueOf(Words words) {
    return makeUint128(words.high, words.low);
}

Words wordsOf(Uint128 value) {
    return {static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value)};
}

template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

enum class Operation { add, subtract, multiply, divide, remainder, bitOr, bitAnd };

struct ArithmeticCase {
    const char* name;
    Words a;
    Operation operation;
    Words b;
    Words result;
};

Uint128 apply(Operation operation, Uint128 a, Uint128 b) {
    switch (operation) {
    case Operation::add:
        return a + b;
    case Operation::subtract:
        return a - b;
    case Operation::multiply:
        return a * b;
    case Operation::divide:
        return a / b;
    case Operation::remainder:
        return a % b;
    case Operation::bitOr:
        return a | b;
    case Operation::bitAnd:
        return a & b;
    }
    return 0;
}

void PrintTo(const ArithmeticCase& c, std::ostream* out) {
    *out << c.name;
}

class Uint128Arithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(Uint128Arithmetic, GivesTheKnownResult) {
    const ArithmeticCase& c = GetParam();
    EXPECT_EQ(wordsOf(apply(c.operation, valueOf(c.a), valueOf(c.b))), c.result);
}

constexpr Words allOnes{0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF};
constexpr Words lowOnes{0x0000000000000000, 0xFFFFFFFFFFFFFFFF};
constexpr Words one{0x0000000000000000, 0x0000000000000001};
constexpr Words zero{0x0000000000000000, 0x0000000000000000};
constexpr Words first{0x0123456789ABCDEF, 0xFEDCBA9876543210};
constexpr Words second{0x0F1E2D3C4B5A6978, 0x8796A5B4C3D2E1F0};
constexpr Words third{0xB7E151628AED2A6A, 0xBF7158809CF4F3C7};

INSTANTIATE_TEST_SUITE_P(
    AddAndSubtract, Uint128Arithmetic,
    ::testing::Values(
        ArithmeticCase{"CarryIntoHighWord", lowOnes, Operation::add, one, {0x1, 0x0}},
        ArithmeticCase{"CarryOutOfTheTop", allOnes, Operation::add, one, zero},
        ArithmeticCase{
            "SumOfBoth", first, Operation::add, second, {0x104172A3D5063768, 0x8673604D3A271400}},
        ArithmeticCase{"AddingAllOnesTakesOne",
                       first,
                       Operation::add,
                       allOnes,
                       {0x0123456789ABCDEF, 0xFEDCBA987654320F}},
        ArithmeticCase{"BorrowFromHighWord", {0x1, 0x0}, Operation::subtract, one, lowOnes},
        ArithmeticCase{"BorrowWithLowWordLeft",
                       {0x1, 0x5},
                       Operation::subtract,
                       {0x0, 0x7},
                       {0x0, 0xFFFFFFFFFFFFFFFE}},
        ArithmeticCase{"BelowZeroWraps", zero, Operation::subtract, one, allOnes},
        ArithmeticCase{"Difference",
                       second,
                       Operation::subtract,
                       first,
                       {0x0DFAE7D4C1AE9B88, 0x88B9EB1C4D7EAFE0}},
        ArithmeticCase{"NegativeDifferenceWraps",
                       first,
                       Operation::subtract,
                       second,
                       {0xF205182B3E516477, 0x774614E3B2815020}}),
    caseName<ArithmeticCase>);

INSTANTIATE_TEST_SUITE_P(
    Multiply, Uint128Arithmetic,
    ::testing::Values(
        ArithmeticCase{"LowWordsCarryIntoHighWord",
                       lowOnes,
                       Operation::multiply,
                       lowOnes,
                       {0xFFFFFFFFFFFFFFFE, 0x0000000000000001}},
        ArithmeticCase{"HalfWordCarries",
                       {0x0, 0xFFFFFFFF00000001},
                       Operation::multiply,
                       {0x0, 0xFFFFFFFF00000001},
                       {0xFFFFFFFE00000002, 0xFFFFFFFE00000001}},
        ArithmeticCase{"WordProduct",
                       {0x0, 0xDEADBEEFCAFEBABE},
                       Operation::multiply,
                       {0x0, 0x123456789ABCDEF1},
                       {0x0FD5BDEEEB2A01D8, 0xCA165E3E6F4690DE}},
        ArithmeticCase{"HighWordTimesWord",
                       {0x3, 0x8000000000000001},
                       Operation::multiply,
                       {0x0, 0x6},
                       {0x0000000000000015, 0x0000000000000006}},
        ArithmeticCase{
            "HighWordsMultiplyOutOfTheTop", {0x1, 0x0}, Operation::multiply, {0x1, 0x0}, zero},
        ArithmeticCase{"BothWordsWrap",
                       first,
                       Operation::multiply,
                       second,
                       {0x3B18E5A14BE56DE5, 0x5EF9A562300EFF00}}),
    caseName<ArithmeticCase>);

INSTANTIATE_TEST_SUITE_P(
    DivideAndRemainder, Uint128Arithmetic,
    ::testing::Values(
        ArithmeticCase{"SmallDivisor",
                       third,
                       Operation::divide,
                       {0x0, 0xA},
                       {0x126354F04117B771, 0x1324EF400FB21860}},
        ArithmeticCase{
            "SmallDivisorRemainder", third, Operation::remainder, {0x0, 0xA}, {0x0, 0x7}},
        ArithmeticCase{"WordDivisor",
                       third,
                       Operation::divide,
                       {0x0, 0x9E3779B97F4A7C15},
                       {0x0000000000000001, 0x29863A7495910F11}},
        ArithmeticCase{"WordDivisorRemainder",
                       third,
                       Operation::remainder,
                       {0x0, 0x9E3779B97F4A7C15},
                       {0x0, 0x369DF5CD4AD87B62}},
        ArithmeticCase{"DivisorAboveOneWord",
                       third,
                       Operation::divide,
                       {0x1, 0x243F6A8885A308D3},
                       {0x0, 0xA112C6C7D8E1687F}},
        ArithmeticCase{"DivisorAboveOneWordRemainder",
                       third,
                       Operation::remainder,
                       {0x1, 0x243F6A8885A308D3},
                       {0x0, 0xE18FF6BA4C0ADB1A}},
        ArithmeticCase{"RemainderWithHighWord",
                       second,
                       Operation::divide,
                       {0x0123456789ABCDEF, 0x0},
                       {0x0, 0xD}},
        ArithmeticCase{"RemainderWithHighWordRemainder",
                       second,
                       Operation::remainder,
                       {0x0123456789ABCDEF, 0x0},
                       {0x0053A6FA4DA0F455, 0x8796A5B4C3D2E1F0}},
        ArithmeticCase{
            "DivisorAboveHalfTheRange", allOnes, Operation::divide, {0x8000000000000000, 0x1}, one},
        ArithmeticCase{"DivisorAboveHalfTheRangeRemainder",
                       allOnes,
                       Operation::remainder,
                       {0x8000000000000000, 0x1},
                       {0x7FFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE}},
        ArithmeticCase{"DivisorAboveDividend", first, Operation::divide, second, zero},
        ArithmeticCase{"DivisorAboveDividendRemainder", first, Operation::remainder, second, first},
        ArithmeticCase{"WithinOneWord", {0x0, 100}, Operation::divide, {0x0, 7}, {0x0, 14}},
        ArithmeticCase{
            "WithinOneWordRemainder", {0x0, 100}, Operation::remainder, {0x0, 7}, {0x0, 2}},
        // A 127-bit dividend over a 53-bit divisor, as in the extended division.
        ArithmeticCase{"SignificandQuotient",
                       {0x0003FFFFFFFFFFFF, 0xFC00000000000000},
                       Operation::divide,
                       {0x0, 0x001FFFFFFFFFFFFF},
                       {0x0, 0x20000000000000E0}},
        ArithmeticCase{"SignificandRemainder",
                       {0x0003FFFFFFFFFFFF, 0xFC00000000000000},
                       Operation::remainder,
                       {0x0, 0x001FFFFFFFFFFFFF},
                       {0x0, 0xE0}}),
    caseName<ArithmeticCase>);

INSTANTIATE_TEST_SUITE_P(
    Bitwise, Uint128Arithmetic,
    ::testing::Values(
        ArithmeticCase{
            "Or", first, Operation::bitOr, second, {0x0F3F6D7FCBFBEDFF, 0xFFDEBFBCF7D6F3F0}},
        ArithmeticCase{
            "And", first, Operation::bitAnd, second, {0x01020524090A4968, 0x8694A09042502010}}),
    caseName<ArithmeticCase>);

struct ShiftCase {
    const char* name;
    int shift;
    Words left;
    Words right;
};

void PrintTo(const ShiftCase& c, std::ostream* out) {
    *out << c.name;
}

class Uint128Shift : public ::testing::TestWithParam<ShiftCase> {};

// Both ends of both words set, so that a bit lost or kept at a word boundary shows.
constexpr Words shifted{0x8123456789ABCDEF, 0xFEDCBA9876543211};

TEST_P(Uint128Shift, MovesBitsAcrossTheWords) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(wordsOf(valueOf(shifted) << c.shift), c.left);
    EXPECT_EQ(wordsOf(valueOf(shifted) >> c.shift), c.right);
}

INSTANTIATE_TEST_SUITE_P(Counts, Uint128Shift,
                         ::testing::Values(ShiftCase{"Zero", 0, shifted, shifted},
                                           ShiftCase{"One",
                                                     1,
                                                     {0x02468ACF13579BDF, 0xFDB97530ECA86422},
                                                     {0x4091A2B3C4D5E6F7, 0xFF6E5D4C3B2A1908}},
                                           ShiftCase{"SixtyThree",
                                                     63,
                                                     {0xFF6E5D4C3B2A1908, 0x8000000000000000},
                                                     {0x0000000000000001, 0x02468ACF13579BDF}},
                                           ShiftCase{"SixtyFour",
                                                     64,
                                                     {0xFEDCBA9876543211, 0x0000000000000000},
                                                     {0x0000000000000000, 0x8123456789ABCDEF}},
                                           ShiftCase{"SixtyFive",
                                                     65,
                                                     {0xFDB97530ECA86422, 0x0000000000000000},
                                                     {0x0000000000000000, 0x4091A2B3C4D5E6F7}},
                                           ShiftCase{"HundredTwentySeven",
                                                     127,
                                                     {0x8000000000000000, 0x0000000000000000},
                                                     {0x0000000000000000, 0x0000000000000001}}),
                         caseName<ShiftCase>);

enum class Order { less, equal, greater };

struct CompareCase {
    const char* name;
    Words a;
    Words b;
    Order order;
};

void PrintTo(const CompareCase& c, std::ostream* out) {
    *out << c.name;
}

class Uint128Compare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Uint128Compare, AllOperatorsAgreeWithTheOrder) {
    const CompareCase& c = GetParam();
    const Uint128 a = valueOf(c.a);
    const Uint128 b = valueOf(c.b);
    EXPECT_EQ(a < b, c.order == Order::less);
    EXPECT_EQ(a <= b, c.order != Order::greater);
    EXPECT_EQ(a == b, c.order == Order::equal);
    EXPECT_EQ(a != b, c.order != Order::equal);
    EXPECT_EQ(a >= b, c.order != Order::less);
    EXPECT_EQ(a > b, c.order == Order::greater);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Uint128Compare,
    ::testing::Values(
        CompareCase{"HighWordDecidesOverLowWord", {0x1, 0x0}, lowOnes, Order::greater},
        CompareCase{"HighWordDecidesBelow", {0x1, 0xFFFFFFFFFFFFFFFF}, {0x2, 0x0}, Order::less},
        CompareCase{"EqualHighWordsLowWordDecides", {0x5, 0x1}, {0x5, 0x2}, Order::less},
        CompareCase{
            "EqualHighWordsLowWordAbove", {0x5, 0x8000000000000000}, {0x5, 0x1}, Order::greater},
        CompareCase{
            "EqualLowWordsHighWordDecides", {0x8000000000000000, 0x7}, {0x7, 0x7}, Order::greater},
        CompareCase{"Equal", first, first, Order::equal}),
    caseName<CompareCase>);

TEST(Uint128Conversion, TakesAWordAsTheLowWordAndGivesTheLowWordBack) {
    const Uint128 word = std::uint64_t{0xFEDCBA9876543210};
    EXPECT_EQ(wordsOf(word), (Words{0x0, 0xFEDCBA9876543210}));
    EXPECT_EQ(static_cast<std::uint64_t>(valueOf(first)), 0xFEDCBA9876543210u);
}

} // namespace
} // namespace korvanta
