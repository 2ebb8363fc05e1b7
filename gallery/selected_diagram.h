#pragma once

#include <cstdint>
#include <string>

namespace korvanta {

// The list row taken by the most recent double-click (-1 when none was selected); 0 at start.
extern std::int32_t selectedDiagram;

// DoubleClick of the diagram list: remembers the selected row and opens the viewer for it.
void openSelectedDiagram();

// Created of the viewer: gives its picture box the picture of the remembered row.
void showSelectedDiagram();

// The row text of the remembered row (GBK), what the viewer's picture box is called for a screen
// reader; empty when the row is none of the catalogue's.
std::string selectedDiagramName();

} // namespace korvanta
