#include "calc/full_width_fold.h"
#include "calc/number_text.h"

namespace korvanta {

// Every byte from 0x80 up, 0x80 and 0xFF too, leads a pair here and takes the byte after it,
// whatever that is: the edit boxes' numbers are read so, and must stay so. This differs on purpose
// from the code page's converter, which leads from 0x81 only and reads 0x80 alone as the euro
// sign (isLeadByte in text/gbk_code_page_table.h).
std::string foldFullWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            folded.push_back(text[i]);
            continue;
        }
        if (i + 1 == text.size()) {
            break;
        }
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        const int single = foldedPair(lead, trail);
        if (single != unfoldedCharacter) {
            folded.push_back(static_cast<char>(single));
        } else {
            folded.push_back(text[i]);
            folded.push_back(text[i + 1]);
        }
        ++i;
    }
    return folded;
}

} // namespace korvanta
