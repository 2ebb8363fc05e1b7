#include "tools/icu_gbk_tables.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace korvanta::tools {

namespace {

constexpr char32_t lastCodePoint = 0x10FFFF;

QString icuDecoded(const QByteArray& gbk) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(gbk);
}

QByteArray icuEncoded(char32_t character) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    return encoder.encode(QString::fromUcs4(&character, 1));
}

QByteArray bytes(std::initializer_list<unsigned> values) {
    QByteArray result;
    for (const unsigned value : values) {
        result += char(value);
    }
    return result;
}

[[noreturn]] void misfit(const std::string& what, const QByteArray& gbk) {
    throw std::runtime_error("ICU's GBK does not fit the table's layout: " + what + ", bytes " +
                             gbk.toHex(' ').toStdString());
}

// ICU holds a lead byte at the end back for a trail byte that may still come; a NUL, which is no
// trail byte, shows what the lead byte alone becomes.
char16_t singleByteCharacter(unsigned byte) {
    const QByteArray gbk = isLeadByte(byte) ? bytes({byte, 0}) : bytes({byte});
    const QString text = icuDecoded(gbk);
    if (text.size() != gbk.size() || (isLeadByte(byte) && text[1] != QChar(0))) {
        misfit("a byte read alone is not one UTF-16 unit", gbk);
    }
    return text[0].unicode();
}

// A lead byte pairs with a trail byte and with nothing else, which is read again after it; the
// "A" after the pair shows that both bytes were taken.
char16_t doubleByteCharacter(unsigned lead, unsigned trail, char16_t leadAlone) {
    const QString text = icuDecoded(bytes({lead, trail, 'A'}));
    if (isTrailByte(trail)) {
        if (text.size() != 2 || text[1] != u'A') {
            misfit("a lead and a trail byte are not one UTF-16 unit", bytes({lead, trail}));
        }
        return text[0].unicode();
    }
    if (text != QChar(leadAlone) + icuDecoded(bytes({trail, 'A'}))) {
        misfit("a lead byte before a byte that is no trail is not read alone",
               bytes({lead, trail}));
    }
    return leadAlone;
}

void readDecodingTables(GbkTables& tables) {
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
        tables.singleByteCharacters.push_back(singleByteCharacter(byte));
    }
    tables.doubleByteCharacters.resize(leadByteCount * trailByteCount);
    for (unsigned lead = firstLeadByte; lead <= lastLeadByte; ++lead) {
        for (unsigned byte = 0; byte <= 0xFF; ++byte) {
            const char16_t character =
                doubleByteCharacter(lead, byte, tables.singleByteCharacters[lead]);
            if (isTrailByte(byte)) {
                tables.doubleByteCharacters[doubleByteIndex(lead, byte)] = character;
            }
        }
    }
}

void addLeftOut(std::vector<CodePointRange>& ranges, char32_t character) {
    if (!ranges.empty() && ranges.back().last + 1 == character) {
        ranges.back().last = character;
    } else {
        ranges.push_back({character, character});
    }
}

// A character with its code, which is one GBK character; the table holds BMP characters only.
GbkCode gbkCode(char32_t character, const QByteArray& gbk) {
    const unsigned lead = static_cast<unsigned char>(gbk[0]);
    if (character > 0xFFFF || gbk.size() > 2 || (gbk.size() == 2 && !isLeadByte(lead))) {
        misfit("U+" + QByteArray::number(uint(character), 16).toStdString() +
                   " is beyond the BMP or more than one GBK character",
               gbk);
    }
    const unsigned code = gbk.size() == 1 ? lead : lead << 8 | static_cast<unsigned char>(gbk[1]);
    return {char16_t(character), std::uint16_t(code)};
}

// Each code point as ICU's encoder writes it, in order, so that the codes come sorted; "?" is
// what it writes for a character it cannot hold.
void readEncodingTables(GbkTables& tables) {
    for (char32_t character = 0; character <= lastCodePoint; ++character) {
        if (character >= 0xD800 && character <= 0xDFFF) {
            continue;
        }
        const QByteArray gbk = icuEncoded(character);
        if (gbk.isEmpty()) {
            addLeftOut(tables.leftOutCharacters, character);
        } else if (gbk != "?" || character == U'?') {
            tables.codes.push_back(gbkCode(character, gbk));
        }
    }
}

} // namespace

GbkTables readIcuGbkTables() {
    if (!QStringDecoder("GBK").isValid()) {
        throw std::runtime_error("this Qt has no GBK converter (it is built without ICU)");
    }
    GbkTables tables;
    readDecodingTables(tables);
    readEncodingTables(tables);
    return tables;
}

} // namespace korvanta::tools
