#pragma once

#include <string>
#include <string_view>

namespace korvanta {

// GBK (code page 936) to UTF-16 and back as ICU's "GBK" converter, which Qt used on Linux, does
// it, bad input included; the same on every platform, without Qt.

// A lead byte without a trail byte after it becomes U+FFFD and the next byte is read on its own; a
// lead byte that ends the text becomes U+FFFD too, where Qt's ICU conversion dropped it.
std::u16string utf16FromGbk(std::string_view gbk);

// A character GBK cannot hold becomes "?", one per character, and so does a lone surrogate, but
// for a high surrogate that ends the text, which writes nothing. Invisible formatting characters
// GBK cannot hold (gbkLeftOutCharacters) write nothing either.
std::string gbkFromUtf16(std::u16string_view utf16);

} // namespace korvanta
