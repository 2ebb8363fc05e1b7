#pragma once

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
#else
// The program's exit code -1 after a fatal error, of which a Linux parent sees the low 8 bits.
inline constexpr int fatalExitCode = 255;
inline constexpr const char* decimalCommaLocale = "de_DE.UTF-8";
inline constexpr const char* guiFontFamily = "WenQuanYi Micro Hei";
inline constexpr const char* pinnedStyle = nullptr;
#endif

} // namespace korvanta::thisSystem
