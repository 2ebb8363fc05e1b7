#pragma once

#include <string>

// What the tests expect where Linux and Windows rightly differ, kept in this one place.
namespace korvanta::thisSystem {

#ifdef _WIN32
// The program's exit code -1 after a fatal error, which a Windows parent reads as -1 (0xFFFFFFFF).
inline constexpr int fatalExitCode = -1;
// Microsoft's C runtime names its locales by language and country.
inline constexpr const char* decimalCommaLocale = "German_Germany.1252";
inline constexpr const char* guiFontFamily = "Microsoft YaHei UI";
// The style the program pins, where the system offers one that does not fit its layout.
inline constexpr const char* pinnedStyle = "windowsvista";
// GoogleTest reads what a death test's child wrote back as text, in which "\r\n" is "\n".
inline constexpr bool deathTestReadsText = true;
#else
// The program's exit code -1 after a fatal error, of which a Linux parent sees the low 8 bits.
inline constexpr int fatalExitCode = 255;
inline constexpr const char* decimalCommaLocale = "de_DE.UTF-8";
inline constexpr const char* guiFontFamily = "WenQuanYi Micro Hei";
inline constexpr const char* pinnedStyle = nullptr;
inline constexpr bool deathTestReadsText = false;
#endif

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
