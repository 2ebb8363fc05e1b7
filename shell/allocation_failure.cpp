// Every memory request of the program goes through here, so that a failed one is reported with
// its size as a fatal run-time error. While a picture is being decoded a failed request throws
// instead, and the picture is not created. Qt's containers ask the C library for their memory
// themselves; their failures reach the same report through the terminate handler below.
#include "shell/allocation_failure.h"

#include "picture/recoverable_allocation.h"
#include "shell/aligned_memory.h"
#include "toolkit/runtime_error.h"

#include <cstdlib>
#include <exception>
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

void* allocate(std::size_t size) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    return korvanta::allocateAlignedBlock(size == 0 ? 1 : size, std::size_t(alignment));
}

// A null block is the caller's to handle only while a picture is being decoded.
void* nullOrReport(std::size_t size) {
    if (korvanta::RecoverableAllocation::isOpen()) {
        return nullptr;
    }
    reportAllocationFailure(size);
}

[[noreturn]] void throwOrReport(std::size_t size) {
    if (korvanta::RecoverableAllocation::isOpen()) {
        throw std::bad_alloc();
    }
    reportAllocationFailure(size);
}

bool isAllocationFailure(std::exception_ptr exception) {
    if (!exception) {
        return false;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::terminate_handler standardTermination = nullptr;

// With no handler for an exception, the C++ runtime calls this where it was thrown, before
// unwinding anything, so the report runs with Qt's state as it stood at the failed request, as it
// does for a request of the program's own. Catching it at event delivery instead would first
// unwind Qt's frames, which Qt does not support.
[[noreturn]] void reportUncaughtAllocationFailure() {
    if (isAllocationFailure(std::current_exception())) {
        constexpr std::size_t unknownSize = 0;
        reportAllocationFailure(unknownSize);
    }
    if (standardTermination != nullptr) {
        standardTermination();
    }
    std::abort();
}

} // namespace

namespace korvanta {

void reportUncaughtAllocationFailures() {
    const std::terminate_handler previous = std::set_terminate(reportUncaughtAllocationFailure);
    if (previous != reportUncaughtAllocationFailure) {
        standardTermination = previous;
    }
}

} // namespace korvanta

void* operator new(std::size_t size) {
    if (void* block = allocate(size)) {
        return block;
    }
    throwOrReport(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* block = allocateAligned(size, alignment)) {
        return block;
    }
    throwOrReport(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (void* block = allocate(size)) {
        return block;
    }
    return nullOrReport(size);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    if (void* block = allocateAligned(size, alignment)) {
        return block;
    }
    return nullOrReport(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    korvanta::freeAlignedBlock(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    korvanta::freeAlignedBlock(block);
}
