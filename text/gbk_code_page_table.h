#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvanta {

// GBK's layout: a byte from 0x81 to 0xFE leads a two-byte character, whose second byte is one of
// 0x40..0x7E and 0x80..0xFE; every other byte is a character of its own, 0x80 the euro sign.
// Reading a number folds its text by another rule on purpose, with every byte from 0x80 up a lead
// byte (foldFullWidth in calc/full_width_fold.cpp).
inline constexpr unsigned firstLeadByte = 0x81;
inline constexpr unsigned lastLeadByte = 0xFE;
inline constexpr unsigned firstTrailByte = 0x40;
inline constexpr unsigned lastTrailByte = 0xFE;
inline constexpr unsigned deleteByte = 0x7F;
inline constexpr std::size_t leadByteCount = lastLeadByte - firstLeadByte + 1;
// From the first to the last trail byte, less the delete byte.
inline constexpr std::size_t trailByteCount = lastTrailByte - firstTrailByte;

constexpr bool isLeadByte(unsigned byte) {
    return byte >= firstLeadByte && byte <= lastLeadByte;
}

constexpr bool isTrailByte(unsigned byte) {
    return byte >= firstTrailByte && byte <= lastTrailByte && byte != deleteByte;
}

// Where a lead and a trail byte's character sits in gbkDoubleByteCharacters.
constexpr std::size_t doubleByteIndex(unsigned lead, unsigned trail) {
    const std::size_t column = trail - firstTrailByte - (trail > deleteByte ? 1 : 0);
    return (lead - firstLeadByte) * trailByteCount + column;
}

// A character and its GBK code: one byte when below 0x100, else the lead byte times 256 plus the
// trail byte.
struct GbkCode {
    char16_t character;
    std::uint16_t code;
};

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Each byte read alone; a lead byte's entry is what it becomes with no trail byte after it.
extern const char16_t gbkSingleByteCharacters[256];
extern const char16_t gbkDoubleByteCharacters[leadByteCount * trailByteCount];
// Sorted by character; where two codes could stand for one character, the one written.
extern const std::span<const GbkCode> gbkCodes;
// Characters without a code that are left out of the GBK text instead of becoming "?".
extern const std::span<const CodePointRange> gbkLeftOutCharacters;

} // namespace korvanta
