#pragma once

#include <cstdint>

// A limit on a process's address space, as "ulimit -v" sets it on Linux. Windows limits no
// process's address space that way (a job's memory limit, which Wine does not apply, is another
// thing), so there none takes effect and the tests that need one skip themselves.
namespace korvanta::testing_support {

// Whether a lowered limit takes effect here. qemu-user takes the request and keeps the limit off,
// since the emulator's own memory would come under it.
bool addressSpaceLimitHolds(std::uint64_t limit);

// Lowers the calling process's limit; false when it cannot.
bool limitAddressSpace(std::uint64_t limit);

// The process's address space now; 0 when it cannot be read.
std::uint64_t addressSpaceBytes();

} // namespace korvanta::testing_support
