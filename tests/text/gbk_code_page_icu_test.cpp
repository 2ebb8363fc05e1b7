// The program's GBK tables against Qt's ICU converter, which the Linux build used before them:
// every byte, every two bytes, every code point.
#include "text/gbk_code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvanta {
namespace {

QString icuDecoded(const QByteArray& gbk) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(gbk);
}

QByteArray icuEncoded(const QString& text) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

// ICU holds a lead byte that ends the text back for a trail byte of a later call, and Qt drops it;
// the program makes it U+FFFD, as ICU does before any byte that is no trail byte, such as a NUL.
QString icuDecodedToTheEnd(const QByteArray& gbk) {
    const QString text = icuDecoded(gbk + '\0');
    return text.endsWith(QChar(0)) ? text.chopped(1) : QStringLiteral("(no NUL at the end)");
}

QString decoded(const QByteArray& gbk) {
    return QString::fromStdU16String(
        utf16FromGbk(std::string_view(gbk.data(), std::size_t(gbk.size()))));
}

QByteArray encoded(const QString& text) {
    const std::string gbk =
        gbkFromUtf16(std::u16string_view(QStringView(text).utf16(), std::size_t(text.size())));
    return QByteArray(gbk.data(), qsizetype(gbk.size()));
}

std::string unitsInHex(const QString& text) {
    QByteArray units;
    for (const QChar unit : text) {
        units += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0') + ' ';
    }
    return units.toStdString();
}

TEST(GbkCodePageAgainstIcu, ConvertsEveryByteSequenceAndCodePointAsIcuDoes) {
    if (!QStringDecoder("GBK").isValid()) {
        GTEST_SKIP() << "this Qt is built without ICU, so it has no GBK converter to compare with";
    }
    std::vector<std::string> differences;
    const auto compareDecoding = [&](const QByteArray& gbk) {
        const QString expected = icuDecodedToTheEnd(gbk);
        const QString actual = decoded(gbk);
        if (actual != expected) {
            differences.push_back("bytes " + gbk.toHex(' ').toStdString() + ": ICU " +
                                  unitsInHex(expected) + "program " + unitsInHex(actual));
        }
    };
    const auto compareEncoding = [&](const QString& text) {
        const QByteArray expected = icuEncoded(text);
        const QByteArray actual = encoded(text);
        if (actual != expected) {
            differences.push_back("units " + unitsInHex(text) + ": ICU " +
                                  expected.toHex(' ').toStdString() + " program " +
                                  actual.toHex(' ').toStdString());
        }
    };

    for (int first = 0; first <= 0xFF; ++first) {
        compareDecoding(QByteArray(1, char(first)));
        for (int second = 0; second <= 0xFF; ++second) {
            const QByteArray pair = QByteArray(1, char(first)) + char(second);
            compareDecoding(pair);
            compareDecoding(pair + 'A');
        }
    }
    // A lone surrogate is a text of its own, and one before "A" does not end the text.
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        const QString text = codePoint >= 0xD800 && codePoint <= 0xDFFF
                                 ? QString(QChar(char16_t(codePoint)))
                                 : QString::fromUcs4(&codePoint, 1);
        compareEncoding(text);
        compareEncoding(text + u'A');
    }

    std::string shown;
    for (std::size_t index = 0; index < differences.size() && index < 20; ++index) {
        shown += "\n" + differences[index];
    }
    EXPECT_TRUE(differences.empty()) << differences.size() << " differ, among them:" << shown;
}

} // namespace
} // namespace korvanta
