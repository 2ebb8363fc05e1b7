#include "tests/support/system_expectations.h"

namespace korvanta::thisSystem {

// A Windows parent reads the exit code -1 as it is (0xFFFFFFFF).
const int fatalExitCode = -1;
// Microsoft's C runtime names its locales by language and country.
const char* const decimalCommaLocale = "German_Germany.1252";
const char* const guiFontFamily = "Microsoft YaHei UI";
const char* const pinnedStyle = "windowsvista";
const bool deathTestReadsText = true;

} // namespace korvanta::thisSystem
