#pragma once

namespace korvanta {

// Before the application object exists.

// The names the desktop knows the program by: the desktop entry, and the class of its windows
// (WM_CLASS on X11), which the desktop entry names as its StartupWMClass.
void nameProgramForDesktop();

} // namespace korvanta
