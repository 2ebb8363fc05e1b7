#pragma once

#include "toolkit/focus_rules.h"
#include "toolkit/window_elements.h"

#include <Qt>
#include <vector>

class QKeyEvent;
class QWidget;

namespace korvanta {

// The focus rules and the window's own keys, applied to an open window's elements as they stand
// now.

std::vector<FocusEntry> focusEntries(const WindowElements& elements);

// Gives the element the keyboard focus, if its kind takes it.
void focusElement(WindowElements& elements, int element, Qt::FocusReason reason);

// The focus on activation when no element holds it: the element that had the focus before, if
// one did and it still exists and can take it; otherwise the first candidate, else the window
// itself.
void giveActivationFocus(WindowElements& elements, QWidget* focusBefore = nullptr);

// Tab (forward) and Shift+Tab.
void moveFocus(WindowElements& elements, bool forward);

// Enter: clicks a default push button or moves the focus on, as the window's record says.
void pressEnter(WindowElements& elements);

enum class WindowKey { NotTaken, Taken, CloseRequested };

// The window's handling of Tab, Shift+Tab, Esc and Enter, before its elements see the key. Esc
// of a window that closes on it is taken, and asks for the window's close.
WindowKey takeWindowKey(WindowElements& elements, const QKeyEvent& key);

} // namespace korvanta
