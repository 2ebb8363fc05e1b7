#pragma once

#include "toolkit/window_definition.h"
#include "toolkit/window_placement.h"

#include <QRect>
#include <optional>

class QWidget;

namespace korvanta {

// Where a window stands and how large it is, frame included. The definition gives the outer
// size; the client area is made for the frame the window manager draws, which the program learns
// from the first window that shows one and assumes for the windows it opens later.
class WindowGeometry {
  public:
    // Places the window by its start position rule with the outer size of its record.
    void place(QWidget& window, const WindowRecord& record);

    // The window manager framed the window other than its client size was made for: it is made
    // again for that frame, and placed again.
    void fitToFrame(QWidget& window, const WindowRecord& record);

    // The open fires moved and resized for the window's place and size then.
    void noteFiredOnOpen() { fired_ = placed_; }

    struct Changes {
        bool moved = false;
        bool resized = false;
    };
    // What changed since moved and resized were last fired, now that the window stands where it
    // does; nothing while the open's own placement is still being carried out.
    Changes takeChanges(const QWidget& window);

  private:
    std::optional<FrameExtents> assumedFrame_; // the frame the client size was made for
    std::optional<QRect> placed_; // the program's own placement, until the window stands there
    std::optional<QRect> fired_;  // the geometry moved and resized were last fired for
};

} // namespace korvanta
