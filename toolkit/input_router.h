#pragma once

namespace korvanta {

// Lets each window of the program see the key presses and pointer messages of its elements
// before the elements do. Installed once, with the first window.
void installInputRouter();

} // namespace korvanta
