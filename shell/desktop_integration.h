#pragma once

namespace korvanta {

// Both before the application object exists.

// What the program asks of the system it runs on before Qt starts. On Linux: on a Wayland desktop
// a program cannot place its own windows, so that they would open neither centred nor at their
// fixed outer size; unless the person has named a Qt platform, the program runs on X11, on a
// Wayland desktop through XWayland, and natively on Wayland only when there is no X server to
// reach. On Windows: no error box of the C runtime or the system waits for a click when the
// program ends on an error.
void prepareForDesktop();

// The names the desktop knows the program by: the desktop entry, and the class of its windows
// (WM_CLASS on X11), which the desktop entry names as its StartupWMClass.
void nameProgramForDesktop();

} // namespace korvanta
