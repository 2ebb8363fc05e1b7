#include "text/gbk_code_page.h"

#include "text/gbk_code_page_table.h"

#include <algorithm>
#include <optional>

namespace korvanta {

namespace {

constexpr char unmappableByte = '?';

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char32_t codePointOf(char16_t high, char16_t low) {
    return 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
}

std::optional<std::uint16_t> gbkCodeOf(char32_t character) {
    const auto found = std::lower_bound(
        gbkCodes.begin(), gbkCodes.end(), character,
        [](const GbkCode& entry, char32_t wanted) { return entry.character < wanted; });
    if (found == gbkCodes.end() || found->character != character) {
        return std::nullopt;
    }
    return found->code;
}

bool isLeftOut(char32_t character) {
    return std::any_of(gbkLeftOutCharacters.begin(), gbkLeftOutCharacters.end(),
                       [character](const CodePointRange& range) {
                           return character >= range.first && character <= range.last;
                       });
}

void appendCharacter(std::string& gbk, char32_t character) {
    if (const std::optional<std::uint16_t> code = gbkCodeOf(character)) {
        if (*code > 0xFF) {
            gbk += static_cast<char>(*code >> 8);
        }
        gbk += static_cast<char>(*code & 0xFF);
    } else if (!isLeftOut(character)) {
        gbk += unmappableByte;
    }
}

} // namespace

std::u16string utf16FromGbk(std::string_view gbk) {
    std::u16string text;
    text.reserve(gbk.size());
    std::size_t index = 0;
    while (index < gbk.size()) {
        const unsigned byte = static_cast<unsigned char>(gbk[index]);
        const bool hasNext = index + 1 < gbk.size();
        const unsigned next = hasNext ? static_cast<unsigned char>(gbk[index + 1]) : 0;
        // A lead from 0x81 only: 0x80 alone is the euro sign. Reading a number takes 0x80 as a
        // lead byte too (calc/full_width_fold.cpp); the difference is meant.
        if (isLeadByte(byte) && hasNext && isTrailByte(next)) {
            text += gbkDoubleByteCharacters[doubleByteIndex(byte, next)];
            index += 2;
        } else {
            // A lead byte without its trail is U+FFFD, and the byte after it is read on its own.
            text += gbkSingleByteCharacters[byte];
            index += 1;
        }
    }
    return text;
}

std::string gbkFromUtf16(std::u16string_view utf16) {
    std::string gbk;
    gbk.reserve(utf16.size());
    std::size_t index = 0;
    while (index < utf16.size()) {
        const char16_t unit = utf16[index];
        const bool hasNext = index + 1 < utf16.size();
        if (isHighSurrogate(unit) && hasNext && isLowSurrogate(utf16[index + 1])) {
            appendCharacter(gbk, codePointOf(unit, utf16[index + 1]));
            index += 2;
        } else if (isLowSurrogate(unit) || (isHighSurrogate(unit) && hasNext)) {
            gbk += unmappableByte;
            index += 1;
        } else if (isHighSurrogate(unit)) {
            // Qt's ICU conversion held it back for a low surrogate of a later call, and lost it.
            index += 1;
        } else {
            appendCharacter(gbk, unit);
            index += 1;
        }
    }
    return gbk;
}

} // namespace korvanta
