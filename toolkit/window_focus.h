#pragma once

#include "toolkit/focus_rules.h"

#include <Qt>
#include <vector>

namespace korvanta {

class FormWindow;

// The focus rules applied to an open window's elements, as they stand now.
std::vector<FocusEntry> focusEntries(const FormWindow& window);

// Gives the element the keyboard focus, if its kind takes it.
void focusElement(FormWindow& window, int element, Qt::FocusReason reason);

// The focus on activation when no element holds it: the first candidate, else the window itself.
void giveActivationFocus(FormWindow& window);

// Tab (forward) and Shift+Tab.
void moveFocus(FormWindow& window, bool forward);

// Enter: clicks a default push button or moves the focus on, as the window's record says.
void pressEnter(FormWindow& window);

} // namespace korvanta
