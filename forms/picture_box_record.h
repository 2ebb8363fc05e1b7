#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace korvanta {

// The settings a picture box carries in its window's definition, as the record the box reads:
// 32-bit little-endian version 2, border, background colour, display mode, playAnimation, the
// picture as a byte count and the bytes, then the data source and column as counted texts.
struct PictureBoxRecordValues {
    std::int32_t border = 0;
    std::uint32_t backgroundColor = 0xFF000000u;
    std::int32_t displayMode = 0;
    bool playAnimation = true;
    std::span<const std::uint8_t> picture;
    std::string_view dataSource;
    std::string_view dataColumn;
};

std::vector<std::uint8_t> pictureBoxRecord(const PictureBoxRecordValues& values);

} // namespace korvanta
