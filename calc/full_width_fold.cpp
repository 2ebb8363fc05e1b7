#include "calc/full_width_fold.h"
#include "calc/number_text.h"

namespace korvanta {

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
