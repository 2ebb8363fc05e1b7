#pragma once

namespace korvanta {

// From now on a std::bad_alloc that nothing catches, as Qt's containers throw when the memory
// they ask the C library for is refused, ends the program with the same fatal report as a failed
// request of the program's own, showing a size of 0: Qt does not say how much it asked for, and
// no real request is of 0 bytes. Any other uncaught exception ends the program as before.
void reportUncaughtAllocationFailures();

} // namespace korvanta
