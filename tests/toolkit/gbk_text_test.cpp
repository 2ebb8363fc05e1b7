#include "toolkit/gbk_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvanta {
namespace {

TEST(GbkText, ConvertsAtTheWidgetEdge) {
    struct Case {
        const char* gbk;
        const char* utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"0.35", "0.35"},
        {"\xB1\xE0\xBC\xAD\xBF\xF2"
         "1",
         "编辑框1"},
        {"\xA3\xB0\xA3\xAE\xA3\xB3\xA3\xB5", "０．３５"},
        {"3525\xD7\xF6\xA3\xA8"
         "20T\xA3\xA9",
         "3525做（20T）"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qStringFromGbk(c.gbk), QString::fromUtf8(c.utf8)) << c.utf8;
        EXPECT_EQ(gbkFromQString(QString::fromUtf8(c.utf8)), c.gbk) << c.utf8;
    }
}

// A QString may hold U+0000, and what follows it is the text's as much as what comes before.
TEST(GbkText, EmbeddedNulIsConvertedWithTheRest) {
    using namespace std::string_literals;
    struct Case {
        std::string gbk;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\0"s, u"\0"s},
        {"a\0b"s, u"a\0b"s},
        {"\xD6\xD0\0\0\xCE\xC4"s, u"中\0\0文"s},
        {"0.35\0"s, u"0.35\0"s},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromStdU16String(c.utf16);
        EXPECT_EQ(gbkFromQString(text), c.gbk) << text.size() << " units";
        EXPECT_EQ(qStringFromGbk(c.gbk), text) << c.gbk.size() << " bytes";
    }
}

TEST(GbkText, CharacterGbkCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(gbkFromQString(QString::fromUtf8("a😀\xC3\xA4"
                                               "b")),
              "a??b");
    EXPECT_EQ(gbkFromQString(QString::fromUtf8("ع中")), "?\xD6\xD0");
}

TEST(GbkText, LoneLeadByteAtTheEndIsNotLost) {
    EXPECT_EQ(gbkFromQString(qStringFromGbk("ab\xB1")), "ab?");
    EXPECT_EQ(gbkFromQString(qStringFromGbk("\xD6\xD0\xB1")), "\xD6\xD0?");
    EXPECT_EQ(gbkFromQString(qStringFromGbk("\xD6\xD0")), "\xD6\xD0");
}

} // namespace
} // namespace korvanta
