#pragma once

#include <cstdio>
#include <string_view>

namespace korvanta {

// Writes the bytes to standard output or standard error as they are, and at once. The program's
// texts end their lines with the bytes they hold; a C runtime that writes its streams as text
// (Windows') would put "\r" before every "\n".
void writeUnchanged(std::FILE* stream, std::string_view bytes);

} // namespace korvanta
