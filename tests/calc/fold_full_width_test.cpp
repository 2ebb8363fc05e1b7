#include "calc/number_text.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

struct FoldCase {
    const char* name;
    std::string text;
    std::string folded;
};

class FoldFullWidth : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldFullWidth, FoldsTheListedCharactersOnly) {
    EXPECT_EQ(foldFullWidth(GetParam().text), GetParam().folded);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldFullWidth,
    ::testing::Values(FoldCase{"Ascii", "0.35 abc", "0.35 abc"}, FoldCase{"Empty", "", ""},
                      // ideographic space, "0.35"
                      FoldCase{"IdeographicSpace",
                               "\xA1\xA1"
                               "0.35",
                               " 0.35"},
                      // "０．３５"
                      FoldCase{"FullWidthDecimal", "\xA3\xB0\xA3\xAE\xA3\xB3\xA3\xB5", "0.35"},
                      // "－７", "１Ｅ３", "ｄ"
                      FoldCase{"FullWidthSignAndLetters",
                               "\xA3\xAD\xA3\xB7 \xA3\xB1\xA3\xC5\xA3\xB3 \xA3\xE4", "-7 1E3 d"},
                      // "！" and "｝", the ends of the full-width range
                      FoldCase{"FullWidthRangeEnds", "\xA3\xA1\xA3\xFD", "!}"},
                      // "￥" and "￣" sit in the range and become "$" and "~"
                      FoldCase{"YenAndMacron", "\xA3\xA4\xA3\xFE", "$~"},
                      // "～", "☆", "★"
                      FoldCase{"TildeAndStars", "\xA1\xAB\xA1\xEE\xA1\xEF", "~**"},
                      // "7根": other two-byte characters stay as they are
                      FoldCase{"OtherCharacterKept", "7\xB8\xF9", "7\xB8\xF9"},
                      // just outside the folded range of the A3 row
                      FoldCase{"A3RowOutsideRange", "\xA3\xA0\xA3\xFF", "\xA3\xA0\xA3\xFF"},
                      FoldCase{"LoneLeadByteAtEndDropped", "12\xB8", "12"},
                      FoldCase{"LoneA3AtEndDropped", "5\xA3", "5"},
                      // a lead byte takes the next byte with it even when it is a digit
                      FoldCase{"LeadByteSwallowsDigit",
                               "\xB8"
                               "75",
                               "\xB8"
                               "75"},
                      // 0x80 and 0xFF lead a pair too, unlike in the code page's converter,
                      // which reads the first as "€５"
                      FoldCase{"EuroByteLeadsAPair", "\x80\xA3\xB5", "\x80\xA3"},
                      FoldCase{"LastByteLeadsAPair", "\xFF\xA3\xB5", "\xFF\xA3"},
                      FoldCase{"LeadByteSwallowsNul",
                               "\xA3\x00"
                               "1"s,
                               "\xA3\x00"
                               "1"s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta
