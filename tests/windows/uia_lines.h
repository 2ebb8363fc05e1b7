#pragma once

#include "tests/windows/uia_element.h"

#include <string>

namespace korvanta::uia {

// An element as a screen reader takes it in, one line: its control type, its name, its full
// description and its states, separated by " | ":
//   Edit | 单根漆包线直径： |  | focusable focused
// The control type is UI Automation's programmatic name of it; the states are those of
// focusable, focused, offscreen and disabled that hold.
std::wstring elementLine(const Element& element);

// The element and every element below it, a line each, indented by two spaces a level.
void printTree(const Element& element, int depth = 0);

} // namespace korvanta::uia
