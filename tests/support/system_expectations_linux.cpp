#include "tests/support/system_expectations.h"

namespace korvanta::thisSystem {

// A Linux parent sees the low 8 bits of the exit code -1.
const int fatalExitCode = 255;
const char* const decimalCommaLocale = "de_DE.UTF-8";
const char* const guiFontFamily = "WenQuanYi Micro Hei";
const char* const pinnedStyle = nullptr;
const bool deathTestReadsText = false;

} // namespace korvanta::thisSystem
