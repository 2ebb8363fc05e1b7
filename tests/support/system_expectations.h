#pragma once

#include <string>

// What the tests expect where Linux and Windows rightly differ: declared here, given by
// system_expectations_linux.cpp or system_expectations_windows.cpp, whichever the build is for.
namespace korvanta::thisSystem {

// The program's exit code -1 after a fatal error, as its parent reads it.
extern const int fatalExitCode;
// A locale whose decimal separator is a comma, by the name the C runtime knows it by.
extern const char* const decimalCommaLocale;
// The family of the face the program asks for.
extern const char* const guiFontFamily;
// The style the program pins, where the system offers one that does not fit its layout; null
// where it keeps Qt's choice.
extern const char* const pinnedStyle;
// Whether GoogleTest reads what a death test's child wrote back as text, in which "\r\n" is "\n".
extern const bool deathTestReadsText;

// What a death test sees of the text that its child wrote to standard error.
inline std::string asDeathTestSeesIt(std::string written) {
    if (deathTestReadsText) {
        for (std::size_t at = written.find("\r\n"); at != std::string::npos;
             at = written.find("\r\n", at)) {
            written.erase(at, 1);
            ++at;
        }
    }
    return written;
}

} // namespace korvanta::thisSystem
