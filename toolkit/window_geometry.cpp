#include "toolkit/window_geometry.h"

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
    const QRect outer = window.frameGeometry();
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
    window.setFixedSize(client.width, client.height);
    window.move(position.x, position.y);
    placed_ = QRect(position.x, position.y, outer.width, outer.height);
}

void WindowGeometry::fitToFrame(QWidget& window, const WindowRecord& record) {
    if (!window.isVisible() || window.frameGeometry().size() == window.size()) {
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
WindowGeometry::Changes WindowGeometry::takeChanges(const QWidget& window) {
    if (!fired_ || !window.isVisible() ||
        currentFrame(window) != assumedFrame_.value_or(FrameExtents{}) ||
        window.size() != window.minimumSize()) {
        return {};
    }
    const QRect outer = window.frameGeometry();
    const bool placementCarriedOut = placed_ && outer == *placed_;
    placed_.reset();
    if (placementCarriedOut) {
        fired_ = outer;
        return {};
    }
    const QRect before = std::exchange(*fired_, outer);
    return {outer.topLeft() != before.topLeft(), outer.size() != before.size()};
}

} // namespace korvanta
