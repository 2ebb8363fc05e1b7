// Every memory request of the program goes through here, so that a failed one is reported with
// its size as a fatal run-time error.
#include "toolkit/runtime_error.h"

#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void reportAllocationFailure(std::size_t size) {
    static bool reporting = false;
    if (reporting) {
        std::_Exit(-1);
    }
    reporting = true;
    korvanta::reportRuntimeError(korvanta::allocationFailedMessage(size));
}

} // namespace

void* operator new(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    reportAllocationFailure(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
