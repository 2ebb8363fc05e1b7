#pragma once

namespace korvanta {

// Puts the definitions of MainWindow and ViewerWindow, with their handler bindings, among the
// program's windows, and sets the program icon.
void loadProgramForms();

} // namespace korvanta
