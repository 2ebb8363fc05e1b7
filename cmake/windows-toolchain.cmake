# Builds for Windows x64 with Debian's mingw-w64, in its POSIX thread model, which std::thread and
# Qt need. Qt's and libjpeg-turbo's Windows builds use it as well as the program's
# (scripts/windows/build-libraries.sh, scripts/build-windows.sh). KORVANTA_WINDOWS_PREFIXES names
# the folders those were installed into; the programs built run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVANTA_WINDOWS_PREFIXES)

# Windows keeps the stack aligned to 16 bytes only, and GCC may spill a 32- or 64-byte vector
# register to it with an aligned move (GCC bug 54412), which faults whenever the slot is not
# aligned. The assembler writes every aligned vector move as the unaligned one, which is as fast on
# aligned data.
set(CMAKE_C_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
set(CMAKE_CXX_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")

# Headers and libraries come from the compiler's own folder and the Windows builds of the
# libraries, never from this machine's Linux ones; the programs run at build time (Qt's moc, uic
# and rcc, NASM) are this machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${KORVANTA_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -q DEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake)

# Test discovery and ctest start the test programs through Wine, with the Qt settings of their
# environment.
find_program(KORVANTA_WINE NAMES wine)
if(KORVANTA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh)
endif()
