#include "text/gbk_code_page.h"

#include "text/gbk_code_page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace korvanta {
namespace {

using namespace std::string_view_literals;

TEST(GbkCodePage, DecodesGbkBytes) {
    struct Case {
        std::string_view gbk;
        std::u16string_view utf16;
    };
    const Case cases[] = {
        {""sv, u""},
        {"0.35"sv, u"0.35"},
        {"a\0b"sv, u"a\0b"sv},
        {"\xD6\xD0"sv, u"中"},
        {"\x81\x40"sv, u"丂"},
        {"\x81\x7E\x81\x80"sv, u"亊亐"},
        {"\xFE\xFE"sv, u"\uE4C5"},
        {"\x80"sv, u"€"},
        {"\xFF"sv, u"\uF8F5"},
        // The byte after a lead byte that is no trail is read again on its own.
        {"\x81\x30"sv, u"\uFFFD0"},
        {"\x81\x7F"sv, u"\uFFFD\x7F"},
        {"\x81\xFF"sv, u"\uFFFD\uF8F5"},
        {"\xB1\x3F\xB1\xE0"sv, u"\uFFFD?编"},
        {"ab\xB1"sv, u"ab\uFFFD"},
        {"\xB1\xB1\xE0"sv, u"北\uFFFD"},
        {"\x80\x81"sv, u"€\uFFFD"},
        {"\xFF\xFE"sv, u"\uF8F5\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16FromGbk(c.gbk), c.utf16) << testing::PrintToString(std::string(c.gbk));
    }
}

TEST(GbkCodePage, EncodesUtf16) {
    struct Case {
        std::u16string_view utf16;
        std::string_view gbk;
    };
    const Case cases[] = {
        {u"", ""sv},
        {u"0.35", "0.35"sv},
        {u"\0"sv, "\0"sv},
        {u"中", "\xD6\xD0"sv},
        {u"丂\uE4C5", "\x81\x40\xFE\xFE"sv},
        {u"€\uF8F5", "\x80\xFF"sv},
        {u"?", "?"sv},
        {u"ä", "?"sv},
        {u"\uFFFF", "?"sv},
        {u"a😀b", "a?b"sv},
        {u"\U0010FFFF", "?"sv},
        // Invisible formatting characters GBK has no code for are left out.
        {u"a\u200Bb\uFEFF", "ab"sv},
        {u"\U000E0001", ""sv},
        {u"\U000E1000", "?"sv},
        {u"\xDC00", "?"sv},
        {u"\xD800-", "?-"sv},
        {u"\xDC00\xD800\xDC00", "??"sv},
        {u"\xD800\xD800\xDC00", "??"sv},
        // A high surrogate that ends the text writes nothing.
        {u"A\xD800", "A"sv},
        {u"\xDC00\xD800", "?"sv},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gbkFromUtf16(c.utf16), c.gbk) << testing::PrintToString(std::u16string(c.utf16));
    }
}

// Where Qt has no ICU to compare with: no two GBK codes share a character, so each comes back.
TEST(GbkCodePage, EveryTwoByteCharacterEncodesBackToItsBytes) {
    for (unsigned lead = firstLeadByte; lead <= lastLeadByte; ++lead) {
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            if (!isTrailByte(trail)) {
                continue;
            }
            const std::string gbk{char(lead), char(trail)};
            ASSERT_EQ(gbkFromUtf16(utf16FromGbk(gbk)), gbk) << lead << " " << trail;
        }
    }
}

} // namespace
} // namespace korvanta
