#pragma once

#include "tests/support/desktop/x_client.h"

#include <chrono>

namespace korvanta::desktop {

// Whether the window's client area has stood still for a second within the patience given. The
// program makes its client area fit the frame once it has seen the frame: a click before then
// could land where the window no longer is. Wine answers the pings of the window manager alone,
// so it cannot be asked whether it has caught up.
bool clientAreaSettled(XClient& x, WindowId window, std::chrono::milliseconds patience);

} // namespace korvanta::desktop
