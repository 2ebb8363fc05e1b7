/*
 * Polls a window's client area until it has kept the same rectangle for a second.
 */
#include "tests/desktop/client_area_settled.h"

#include "tests/support/desktop/eventually.h"

namespace korvanta::desktop {

bool clientAreaSettled(XClient& x, WindowId window, std::chrono::milliseconds patience) {
    Rect last = x.clientArea(window);
    auto since = std::chrono::steady_clock::now();
    return eventually(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            if (const Rect area = x.clientArea(window); !(area == last)) {
                // Every change restarts the second, so a window that moves back to an earlier
                // place counts as moving too.
                last = area;
                since = now;
            }
            return now - since >= std::chrono::seconds(1);
        },
        patience);
}

} // namespace korvanta::desktop
