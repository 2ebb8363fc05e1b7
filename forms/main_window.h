#pragma once

#include "toolkit/window_definition.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvanta {

// What MainWindow takes from the rest of the program.
struct MainWindowContent {
    std::span<const std::uint8_t> banner;      // the bitmap file of the banner
    std::vector<std::string> diagramRows;      // GBK row texts of the diagram list
    std::vector<EventBinding> buttonClick;     // Click of 按钮1
    std::vector<EventBinding> listDoubleClick; // DoubleClick of 超级列表框1
};

// The complete definition of MainWindow, elements in definition order.
WindowDefinition mainWindowDefinition(const MainWindowContent& content);

} // namespace korvanta
