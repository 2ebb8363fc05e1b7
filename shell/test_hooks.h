#pragma once

#include <functional>

namespace korvanta {

// Hooks for the tests that run the program as a child process, chosen by words in the
// environment variable KORVANTA_TEST_HOOKS: "trace" reports the program's routines on standard
// output, "first-paint" reports the monotonic clock in nanoseconds at MainWindow's first paint
// and ends the process there, "close-main" closes MainWindow as its close box does once the loop
// runs, "fatal" addresses a window that is not defined, "out-of-memory" asks for more memory than
// there is. Without the variable nothing changes.
std::function<void()> tracedRoutine(const char* name, void (*routine)());
void armTestHooks();

} // namespace korvanta
