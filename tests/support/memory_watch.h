#pragma once

namespace korvanta::testing_support {

// Ends the calling test program, with a message on standard error, once it holds far more memory
// than any of its tests needs: a fault that has it allocate without end (a window placed again and
// again, each time leaving more behind) then fails its test within seconds, instead of taking the
// machine's memory from every test that runs beside it. A thread of its own looks at the program's
// resident memory ten times a second, which every system reports, also under Wine, qemu-user and
// the sanitizers, where no limit on the address space or the heap holds.
void watchTestProgramMemory();

} // namespace korvanta::testing_support
