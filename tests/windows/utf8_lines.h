#pragma once

#include <string_view>

namespace korvanta::uia {

// Writes the line and a line feed to standard output as UTF-8, in one write, so that lines written
// by two threads never mix; the reader is a Linux program that reads UTF-8.
void printLine(std::wstring_view line);

} // namespace korvanta::uia
