/*
 * Aligned blocks from _aligned_malloc, which plain free must not receive; only _aligned_free
 * releases them.
 */
#include "shell/aligned_memory.h"

#include <malloc.h>

namespace korvanta {

void* allocateAlignedBlock(std::size_t size, std::size_t alignment) noexcept {
    return _aligned_malloc(size, alignment);
}

void freeAlignedBlock(void* block) noexcept {
    _aligned_free(block);
}

} // namespace korvanta
