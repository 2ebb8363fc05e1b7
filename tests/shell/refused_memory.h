#pragma once

#include <QProcess>
#include <cstdint>

namespace korvanta {

// Has the program that the process will start have a memory request of the given size refused.
// On Linux its address space is limited below the request, before it runs; false where such a
// limit does not take effect (qemu-user). Windows limits no process's address space, but no
// Windows x64 process can be given more than its 128 TiB of address space; false for a request
// below that.
bool refuseMemoryRequest(QProcess& program, std::uint64_t request, std::uint64_t limit);

} // namespace korvanta
