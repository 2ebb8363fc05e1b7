#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

namespace korvanta {

// Hooks of korvanta_hooked, the program as the tests and benchmarks run it in a child process;
// the program itself has none. They are chosen by words in the environment variable
// KORVANTA_TEST_HOOKS: "trace" reports the program's routines on standard output, "first-paint"
// tells the start-up benchmark of MainWindow's first paint and ends the process there
// (shell/first_paint_report.h), "close-main" closes MainWindow as its close box does once the
// loop runs, "fatal" addresses a window that is not defined, "out-of-memory" asks for more memory
// than there is, "memory-inside-qt" has a Qt container grow by memoryInsideQtRequest bytes, which
// the tests' address-space limit refuses on Linux, and which is more than the 128 TiB address
// space that a Windows x64 process has.
//
// Above the largest object size of the C library on every word size, so that any machine refuses
// it; kept from the compiler's sight where it is used, or it would warn of the size.
inline constexpr std::size_t outOfMemoryRequest = std::numeric_limits<std::size_t>::max() / 4 * 3;
// Qt's containers hold fewer than 2^31 bytes where pointers are 32 bits, so there both the request
// and the limit are smaller; the limit leaves room for the program's ordinary work.
inline constexpr bool wideAddresses = sizeof(void*) >= 8;
inline constexpr std::int64_t memoryInsideQtRequest =
    wideAddresses ? std::int64_t{1} << 47 : (std::int64_t{1} << 31) - (std::int64_t{1} << 20);
inline constexpr std::uint64_t memoryInsideQtAddressLimit =
    wideAddresses ? std::uint64_t{1} << 32 : std::uint64_t{1} << 30;
static_assert(memoryInsideQtAddressLimit < std::uint64_t(memoryInsideQtRequest));

std::function<void()> tracedRoutine(const char* name, void (*routine)());
void armTestHooks();

// From now on every message box, such as the fatal-error box, once shown writes its caption, a
// line break and its text to standard error and dismisses itself.
void echoAndDismissErrorBoxes();

} // namespace korvanta
