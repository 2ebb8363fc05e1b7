/*
 * Aligned blocks from posix_memalign, which free takes back.
 */
#include "shell/aligned_memory.h"

#include <algorithm>
#include <cstdlib>

namespace korvanta {

void* allocateAlignedBlock(std::size_t size, std::size_t alignment) noexcept {
    void* block = nullptr;
    // Alignments below a pointer's size are refused, so 4 becomes 8 with 8-byte pointers.
    return posix_memalign(&block, std::max(alignment, sizeof(void*)), size) == 0 ? block : nullptr;
}

void freeAlignedBlock(void* block) noexcept {
    std::free(block);
}

} // namespace korvanta
