#pragma once

#include <cstdint>

namespace korvanta {

// The list row taken by the most recent double-click (-1 when none was selected); 0 at start.
extern std::int32_t selectedDiagram;

// DoubleClick of the diagram list: remembers the selected row and opens the viewer for it.
void openSelectedDiagram();

// Created of the viewer: gives its picture box the picture of the remembered row.
void showSelectedDiagram();

} // namespace korvanta
