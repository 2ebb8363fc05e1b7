#pragma once

#include "picture/byte_block.h"

#include <optional>
#include <string_view>

namespace korvanta {

// One diagram of the gallery: its row in the list and its picture file.
struct DiagramEntry {
    std::string_view rowText; // GBK
    ByteBlock picture;
};

inline constexpr int diagramCount = 6;

// DiagramCatalog: the diagrams by their row index, 0 to diagramCount - 1; nothing for any other.
std::optional<DiagramEntry> diagramCatalog(int index);

} // namespace korvanta
