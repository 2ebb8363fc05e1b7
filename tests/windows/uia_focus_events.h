#pragma once

#include "tests/windows/uia_element.h"

namespace korvanta::uia {

// Listens to the focus-changed events of the element and everything below it, as a screen reader
// does to speak what takes the focus: prints "listening" once it listens, then
// "focus: " and the element's line for each event, until standard input ends. False when the
// core refuses to listen.
bool printFocusChangesUntilInputEnds(const Element& window);

} // namespace korvanta::uia
