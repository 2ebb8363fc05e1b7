#pragma once

#include "toolkit/open_window_record.h"

class QWidget;

namespace korvanta {

// A window opened modal holds the program until it is destroyed. Its open disables every other
// open window of the program, remembering each one's enabled state and the element that had its
// focus; a window it disabled that the window manager activates passes the activation on to it.
// Closing it gives the disabled windows their former state back before it is destroyed, and only
// once it is gone does it stop being the window a nested loop waits for.
//
// A modal open: the record marked modal, (shown,) disableOthersFor, then waitWhileModal when
// shown. A close: restoreWindowsDisabledBy, Destroying, the destruction, endWaitForDestroyedWindow.

// Disables every other open window, keeping each one's enabled state and focused element. A
// window opened modal but not shown is modal all the same, though nothing waits for it.
void disableOthersFor(OpenWindowRecord& modal);

// Runs a nested event loop until the window is destroyed, or until an end request waits in the
// queue, which the main loop is then the one to take.
void waitWhileModal(OpenWindowRecord& modal);

// Closing: the windows the modal window disabled get their former enabled state back.
void restoreWindowsDisabledBy(OpenWindowRecord& modal);

// Once a window has been destroyed: a nested loop that waited for it ends.
void endWaitForDestroyedWindow();

// The window manager activated a window that a modal window disabled: the modal window is raised
// above it and takes the activation, as desktop toolkits do with modal dialogs.
void passActivationToModalWindow(QWidget& disabled);

} // namespace korvanta
