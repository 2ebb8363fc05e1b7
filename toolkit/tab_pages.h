#pragma once

namespace korvanta {

class FormWindow;

// The pages of a window's tab controls. An element on a page shows while its page does and its
// visible flag is set; the others by their visible flag alone.

// Shows each element as the window opens, the first page of each tab control showing, and follows
// the user's changes of page from then on.
void showFirstPages(FormWindow& window);

// Shows or hides the element by its visible flag and, on a page, whether its page is showing.
void applyVisibility(FormWindow& window, int element);

// The page showing on a tab control, from 1.
int currentPage(const FormWindow& window, int tab);

} // namespace korvanta
