#include "calc/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using korvanta::foldFullWidth;
using korvanta::numberToText;
using korvanta::textToNumber;

// Every number has a text of 1 to 20 characters that reads back to a number with the same
// text; only "-1.#QNAN" reads back as the NaN of an invalid operation, "-1.#IND". A subnormal
// number holds fewer than the text's 13 significant digits, so its text may read back as a
// neighbour; the neighbour's own text then reads back to it.
void checkText(double value) {
    const std::string text = numberToText(value);
    if (text.empty() || text.size() > 20) {
        std::abort();
    }
    const std::string expected = text == "-1.#QNAN" ? "-1.#IND" : text;
    const std::string again = numberToText(textToNumber(text));
    if (again == expected) {
        return;
    }
    if (std::fpclassify(value) != FP_SUBNORMAL || numberToText(textToNumber(again)) != again) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = textToNumber(text);
    if (std::bit_cast<std::uint64_t>(textToNumber(foldFullWidth(text))) !=
        std::bit_cast<std::uint64_t>(read)) {
        std::abort();
    }
    checkText(read);
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        checkText(value);
    }
    return 0;
}
