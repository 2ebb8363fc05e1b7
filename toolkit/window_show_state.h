#pragma once

#include "toolkit/window_definition.h"

class QWidget;

namespace korvanta {

// Shows the window in the state its record gives: normal, minimised or maximised.
void showAsDefined(QWidget& window, const WindowRecord& record);

// A window without a minimise button cannot be minimised, but window managers minimise any window
// on request (a taskbar, a key binding, a button they draw anyway): it comes straight back. One
// defined to open minimised stays so until the person restores it.
void undoMinimiseWithoutButton(QWidget& window, const WindowRecord& record);

} // namespace korvanta
