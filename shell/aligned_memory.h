#pragma once

#include <cstddef>

namespace korvanta {

// Blocks aligned beyond what malloc promises, for operator new with an alignment. Each C library
// has its own pair of calls, and a block must go back through the call of its pair.

// Null when the block cannot be had. The alignment is a power of two.
void* allocateAlignedBlock(std::size_t size, std::size_t alignment) noexcept;
void freeAlignedBlock(void* block) noexcept;

} // namespace korvanta
