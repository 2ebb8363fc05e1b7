#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvanta {

// The settings of a picture box carried in its window's definition. Every field has a default, so
// that a definition written with designated initialisers names only the fields that differ.
struct PictureBoxDefinition {
    int version = 2;
    int border = 0;
    std::uint32_t backgroundColor = 0xFF000000;
    int displayMode = 0;
    bool playAnimation = true;
    std::vector<std::uint8_t> picture{};
    std::string dataSource{}, dataColumn{};
};

// Parses the record of 32-bit little-endian values: version (0 to 2), border, backgroundColor,
// displayMode, playAnimation, the picture as a byte count and the bytes, and from version 2 on
// dataSource and dataColumn, each as a byte count and the bytes. No definition when the version
// is above 2 or the record ends early.
std::optional<PictureBoxDefinition> parsePictureBoxDefinition(std::span<const std::uint8_t> record);

// The record parsePictureBoxDefinition reads back; the texts are written for version 2 only.
std::vector<std::uint8_t> serializePictureBoxDefinition(const PictureBoxDefinition& definition);

} // namespace korvanta
