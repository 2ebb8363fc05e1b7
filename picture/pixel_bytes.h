#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace korvanta {

// Allocates as std::allocator does, but leaves the bytes a vector makes room for as they are
// instead of zeroing them: a decoder that appends rows writes every byte of a row right after
// making room for it, and zeroing the row first would cost a pass over the whole picture.
template <typename T> struct UnfilledAllocator : std::allocator<T> {
    UnfilledAllocator() = default;
    template <typename U> UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}

    template <typename U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

// The pixel store. Resizing without a value leaves the new bytes unset; say the value where it
// matters. A vector with its own allocator copies element by element through the allocator, a
// byte at a time; the store is copied with one block copy instead.
class PixelBytes : public std::vector<std::uint8_t, UnfilledAllocator<std::uint8_t>> {
    using Vector = std::vector<std::uint8_t, UnfilledAllocator<std::uint8_t>>;

  public:
    using Vector::Vector;
    using Vector::operator=;

    PixelBytes() = default;
    // Made at its size with its bytes unset, then filled by the block copy.
    PixelBytes(const PixelBytes& other) : Vector(other.size()) {
        std::copy_n(other.data(), other.size(), data());
    }
    PixelBytes(PixelBytes&&) noexcept = default;
    PixelBytes& operator=(const PixelBytes& other) {
        PixelBytes copy(other);
        swap(copy);
        return *this;
    }
    PixelBytes& operator=(PixelBytes&&) noexcept = default;
};

} // namespace korvanta
