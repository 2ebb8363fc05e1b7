#pragma once

namespace korvanta {

// Click of 按钮1: the cross-section calculation over MainWindow's edit boxes.
void calculateOnMainWindow();

} // namespace korvanta
