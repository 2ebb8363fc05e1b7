#pragma once

#include "picture/pixel_layout.h"

#include <array>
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

// Resizing without a value leaves the new bytes unset; say the value where it matters.
using PixelBytes = std::vector<std::uint8_t, UnfilledAllocator<std::uint8_t>>;

enum class PictureFormat { Unrecognised, Bmp, Jpeg, Icon, Cursor, Gif, Pcx8, Pcx1 };

// A decoded picture: the result of decoding one complete image file.
struct Picture {
    PictureFormat format = PictureFormat::Unrecognised;
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Rgb24;
    int bytesPerRow = 0;
    PixelBytes pixels;                        // height rows of bytesPerRow bytes, top row first
    std::array<std::uint32_t, 256> palette{}; // 0x00RRGGBB, for the indexed layouts
};

} // namespace korvanta
