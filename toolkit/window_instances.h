#pragma once

#include <string_view>
#include <vector>

namespace korvanta {

class FormWindow;

// The open window instances of the program, at most one per definition.
FormWindow* openInstance(std::string_view window);
std::vector<FormWindow*> openInstances();

// A close request: Closing may cancel it; otherwise the window is torn down soon after. False when
// the window stays open.
bool requestClose(FormWindow& window);

// Tears the window down once the event that asked for it is over: restores the windows it
// disabled (a modal window), fires Destroying, destroys it, ends the loop that waits for it, and
// posts the end request when it was the last window.
void scheduleDestruction(FormWindow* window);

} // namespace korvanta
