#pragma once

namespace korvanta {

inline constexpr int unfoldedCharacter = -1;

// The one-byte form of the two-byte GBK character (lead, trail), or unfoldedCharacter when it
// keeps its two bytes.
inline int foldedPair(unsigned char lead, unsigned char trail) {
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        return trail - 0x80;
    }
    if (lead == 0xA1) {
        switch (trail) {
        case 0xA1: // ideographic space
            return ' ';
        case 0xAB: // full-width tilde
            return '~';
        case 0xEE: // white star
        case 0xEF: // black star
            return '*';
        default:
            break;
        }
    }
    return unfoldedCharacter;
}

} // namespace korvanta
