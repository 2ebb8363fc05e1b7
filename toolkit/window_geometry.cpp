#include "toolkit/window_geometry.h"

#include "toolkit/outer_frame.h"
#include "toolkit/runtime_state.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace korvanta {

namespace {

std::optional<FrameExtents>& learnedFrame() {
    return runtimeState().learnedFrame;
}

FrameExtents currentFrame(const QWidget& window) {
    const QRect outer = outerFrameOf(window);
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void WindowGeometry::place(QWidget& window, const WindowRecord& record) {
    const Size outer{record.width, record.height};
    Point position{record.left, record.top};
    if (record.centred) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const Point centred = centredPosition({screen.width(), screen.height()}, outer);
        position = {screen.x() + centred.x, screen.y() + centred.y};
    }
    if (!assumedFrame_) {
        assumedFrame_ = learnedFrame();
    }
    const Size client = clientSizeInside(outer, assumedFrame_.value_or(FrameExtents{}));
    sizeTo(window, QSize(client.width, client.height), record.fixedFrame);
    moveTo(window, QPoint(position.x, position.y));
    placed_ = QRect(position.x, position.y, outer.width, outer.height);
}

void WindowGeometry::sizeTo(QWidget& window, QSize client, bool fixedFrame) {
    sizeBefore_ = window.size();
    clientSize_ = client;
    sizeFixed_ = fixedFrame;
    if (fixedFrame) {
        window.setFixedSize(client);
    } else {
        window.resize(client);
    }
}

void WindowGeometry::moveTo(QWidget& window, QPoint outerTopLeft) {
    placedAt_ = outerTopLeft;
    moveOuterFrameTo(window, outerTopLeft);
}

// A window of a fixed frame is in between until it has the size it is fixed at. Any other window
// takes the user's sizes too: it is in between only while its placement is being
// carried out and it still has the size it had before.
bool WindowGeometry::sizingInBetween(const QWidget& window) const {
    if (sizeFixed_) {
        return window.size() != window.minimumSize();
    }
    return placed_ && window.size() == sizeBefore_ && window.size() != clientSize_;
}

// The user, or the window manager, moved a window that is not movable: it goes back.
bool WindowGeometry::holdInPlace(QWidget& window, const WindowRecord& record) const {
    if (record.movable || window.isMinimized() || window.isMaximized() || window.isFullScreen() ||
        outerFrameOf(window).topLeft() == placedAt_) {
        return false;
    }
    moveOuterFrameTo(window, placedAt_);
    return true;
}

void WindowGeometry::fitToFrame(QWidget& window, const WindowRecord& record) {
    if (!window.isVisible() || outerFrameOf(window).size() == window.size()) {
        return;
    }
    const FrameExtents frame = currentFrame(window);
    if (assumedFrame_ == frame) {
        return;
    }
    assumedFrame_ = frame;
    learnedFrame() = frame;
    place(window, record);
}

// Until the client size has been made for the frame the window has and the window system has
// carried it out, the geometry is in between. Arriving where the program placed the window
// completes its placement, which fires nothing; once the window has stood there, or anywhere else,
// the placement is over, and a return to that spot is a move like any other.
WindowGeometry::Changes WindowGeometry::takeChanges(QWidget& window, const WindowRecord& record) {
    if (!fired_ || !window.isVisible() ||
        currentFrame(window) != assumedFrame_.value_or(FrameExtents{}) || sizingInBetween(window)) {
        return {};
    }
    const QRect outer = outerFrameOf(window);
    const bool placementCarriedOut = placed_ && outer == *placed_;
    placed_.reset();
    if (placementCarriedOut) {
        fired_ = outer;
        return {};
    }
    if (holdInPlace(window, record)) {
        return {};
    }
    const QRect before = std::exchange(*fired_, outer);
    return {outer.topLeft() != before.topLeft(), outer.size() != before.size()};
}

} // namespace korvanta
