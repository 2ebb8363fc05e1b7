#pragma once

#include <string>
#include <string_view>

namespace korvanta {

// The conversions between the texts of the edit boxes (GBK bytes) and numbers. Both are pure,
// never fail, and give the same result under every locale and floating-point rounding mode.

// Replaces the full-width forms of the printable ASCII characters, the ideographic space, the
// full-width tilde and the two stars by their one-byte forms; drops a lead byte left alone at the
// end of the text.
std::string foldFullWidth(std::string_view text);

// Reads the number at the start of the text: white space, a sign, digits with an optional point
// and an exponent with e, E, d or D. At most 24 significant digits count; the value is rounded to
// the nearest double, halfway cases away from zero. "1.#INF" reads as an infinity and "1.#IND"
// and "1.#QNAN" as a quiet NaN, so that every text numberToText writes reads back. A text
// without a number reads as +0.
double textToNumber(std::string_view text);

// Writes the number with 13 significant digits like "%.13g" with three-digit exponents
// ("1e+020"); infinities are "1.#INF", the NaN of an invalid operation "-1.#IND", other NaNs
// "1.#QNAN". The digits are the first 18 of the exact expansion, rounded half up to 17 and then
// to 13.
std::string numberToText(double value);

} // namespace korvanta
