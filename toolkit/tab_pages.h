#pragma once

#include "toolkit/window_elements.h"

namespace korvanta {

// The pages of a window's tab controls. An element on a page shows while its page does and its
// visible flag is set; the others by their visible flag alone. The page showing is the one the
// tab control's row of tabs has chosen.

// Shows or hides every element by its visible flag and, on a page, whether the page its tab
// control shows is its own. As the window opens, each tab control shows the page it was built
// with, the first.
void applyVisibilityToAll(WindowElements& elements);

// From now on, a change of page that the user makes on a tab control asks the window's handlers,
// then shows the new page's elements and gives the focus to the first of them.
void followPageChanges(WindowElements& elements);

// Shows or hides the element by its visible flag and, on a page, whether its page is showing.
void applyVisibility(WindowElements& elements, int element);

// The page showing on a tab control, from 1.
int currentPage(const WindowElements& elements, int tab);

} // namespace korvanta
