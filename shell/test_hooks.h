#pragma once

#include <cstdint>
#include <functional>

namespace korvanta {

// Hooks of korvanta_hooked, the program as the tests and benchmarks run it in a child process;
// the program itself has none. They are chosen by words in the environment variable
// KORVANTA_TEST_HOOKS: "trace" reports the program's routines on standard output, "first-paint"
// reports the monotonic clock in nanoseconds at MainWindow's first paint and ends the process
// there, "close-main" closes MainWindow as its close box does once the loop runs, "fatal"
// addresses a window that is not defined, "out-of-memory" asks for more memory than there is,
// "memory-inside-qt" has a Qt container grow by memoryInsideQtRequest bytes, which the tests'
// address-space limit refuses.
inline constexpr std::int64_t memoryInsideQtRequest = std::int64_t{1} << 33;
// Room for the program's ordinary work, but half of what "memory-inside-qt" asks for.
inline constexpr std::uint64_t memoryInsideQtAddressLimit = std::uint64_t{1} << 32;
static_assert(memoryInsideQtAddressLimit < std::uint64_t(memoryInsideQtRequest));

std::function<void()> tracedRoutine(const char* name, void (*routine)());
void armTestHooks();

// From now on every message box, such as the fatal-error box, once shown writes its caption, a
// line break and its text to standard error and dismisses itself.
void echoAndDismissErrorBoxes();

} // namespace korvanta
