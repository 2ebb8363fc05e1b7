#pragma once

#include "toolkit/window_definition.h"
#include "toolkit/window_placement.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace korvanta {

// Where a window stands and how large it is, frame included. The definition gives the outer
// size; the client area is made for the frame the window manager draws, which the program learns
// from the first window that shows one and assumes for the windows it opens later. A window of a
// fixed frame keeps that size, while the user resizes any other by its frame; a window that is not
// movable stays where the program put it.
class WindowGeometry {
  public:
    // Places the window by its start position rule with the outer size of its record.
    void place(QWidget& window, const WindowRecord& record);

    // The program moves the window's outer top left corner there, movable or not.
    void moveTo(QWidget& window, QPoint outerTopLeft);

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
    // does; nothing while the open's own placement is still being carried out. A window that is
    // not movable and stands elsewhere than the program put it (neither minimised nor maximised)
    // goes back there, which is no change.
    Changes takeChanges(QWidget& window, const WindowRecord& record);

  private:
    void sizeTo(QWidget& window, QSize client, bool fixedFrame);
    bool sizingInBetween(const QWidget& window) const;
    bool holdInPlace(QWidget& window, const WindowRecord& record) const;

    std::optional<FrameExtents> assumedFrame_; // the frame the client size was made for
    QSize clientSize_;                         // the client size the program gave the window
    QSize sizeBefore_;                         // the client size the window had until then
    bool sizeFixed_ = true;                    // the window keeps that size
    QPoint placedAt_;             // the outer top left corner where the program last put the window
    std::optional<QRect> placed_; // the program's own placement, until the window stands there
    std::optional<QRect> fired_;  // the geometry moved and resized were last fired for
};

} // namespace korvanta
