#pragma once

namespace korvanta {

class FormWindow;

// Shows the window in the state its definition gives: normal, minimised or maximised.
void showAsDefined(FormWindow& window);

// A window without a minimise button cannot be minimised, but window managers minimise any window
// on request (a taskbar, a key binding, a button they draw anyway): it comes straight back. One
// defined to open minimised stays so until the person restores it.
void undoMinimiseWithoutButton(FormWindow& window);

} // namespace korvanta
