#pragma once

#include <string_view>
#include <vector>

namespace korvanta {

class FormWindow;

// Builds and shows a window from its definition; a modal open returns after the window is gone.
// False when the window or one of its elements cannot be built.
bool openWindow(std::string_view window, std::string_view owner = {}, bool modal = false);

// The same, modeless; a failure is fatal.
void openStartupWindow(std::string_view window);

// Delivers events until the end request; gives its code.
int runEventLoop();

// The open window instances of the program, at most one per definition that is not being torn
// down.
FormWindow* openInstance(std::string_view window);
std::vector<FormWindow*> openInstances();

// A close request (the close box, Esc, the window manager): Closing may cancel it; otherwise the
// window is torn down soon after. False when the window stays open.
bool requestClose(FormWindow& window);

// Tears the window down once the event that asked for it is over: restores the windows it
// disabled (a modal window), fires Destroying, destroys it, ends the loop that waits for it, and
// posts the end request when it was the last window.
void scheduleDestruction(FormWindow* window);

// Destroys every open window at once, firing nothing: the end of a runtime.
void destroyAllWindows();

} // namespace korvanta
