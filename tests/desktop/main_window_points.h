#pragma once

#include "toolkit/window_definition.h"

#include <string_view>

namespace korvanta::desktop {

struct ClientPoint {
    int x = 0, y = 0;
};

// MainWindow's definition, where the points a person aims at come from.
const WindowDefinition& mainWindow();

// A point inside an element of MainWindow, in the window's client area: an element on a page sits
// in its tab control.
ClientPoint inside(std::string_view name, int right, int down);

// The 电路大全 page header, second along the top of the tab control.
ClientPoint diagramListTab();
// A row of the diagram list, from 0, below the list's header.
ClientPoint diagramRow(int index);
// Below the list's header, the third row.
ClientPoint thirdDiagramRow();
// Inside the list, well below its six rows.
ClientPoint belowTheDiagramRows();
ClientPoint banner();

} // namespace korvanta::desktop
