#pragma once

#include "toolkit/open_window_record.h"

namespace korvanta {

// Every window, modal or not, hands the activation back to the window that was active when it
// opened, unless that window has been minimised, disabled or hidden meanwhile.

// The window is being opened: the window active now gets the activation back when it goes.
void rememberActiveWindowFor(OpenWindowRecord& opening);

// Once the window has been destroyed: the window active before it gets the activation back.
void handActivationBack(const OpenWindowRecord& gone);

} // namespace korvanta
