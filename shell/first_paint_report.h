#pragma once

namespace korvanta {

// Tells the start-up benchmark of a program's first paint, in one line on standard output, and
// ends the process at once with code 0. On Linux the line is "first paint N", N the monotonic
// clock in nanoseconds, which the benchmark reads too as it starts the program; it takes the peak
// memory from the ended process. Under Wine the benchmark's clock is not the program's, so on
// Windows the program measures both ends itself: "first paint N ns after creation, peak working
// set M bytes", N the time since its process was created, on Windows' clock, and M its peak
// working set.
[[noreturn]] void reportFirstPaintAndExit();

} // namespace korvanta
