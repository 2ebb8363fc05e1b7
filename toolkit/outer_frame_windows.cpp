#include "toolkit/outer_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <windows.h>

namespace korvanta {

namespace {

int independentPixels(LONG devicePixels, qreal scale) {
    return static_cast<int>(std::lround(devicePixels / scale));
}

// Only a window of Qt's windows platform has a window of Windows behind it; on another platform,
// such as the tests' offscreen one, its id is a number of Qt's own, and Qt's frame is the frame.
bool isWindowOfWindows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

// The frame's widths as Windows reports them, around the client area as Qt places it: the client
// area's position in device-independent pixels is Qt's to map, on any screen.
QRect outerFrameOf(const QWidget& window) {
    if (!isWindowOfWindows()) {
        return window.frameGeometry();
    }
    const auto handle = reinterpret_cast<HWND>(window.internalWinId());
    RECT outer{};
    RECT client{};
    POINT clientOrigin{0, 0};
    if (handle == nullptr || !GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &clientOrigin)) {
        return window.frameGeometry();
    }
    const qreal scale = window.devicePixelRatioF();
    const QMargins frame(independentPixels(clientOrigin.x - outer.left, scale),
                         independentPixels(clientOrigin.y - outer.top, scale),
                         independentPixels(outer.right - clientOrigin.x - client.right, scale),
                         independentPixels(outer.bottom - clientOrigin.y - client.bottom, scale));
    return window.geometry().marginsAdded(frame);
}

// Qt moves a window by the frame it knows, which begins inside the invisible borders. Until the
// window has its handle, neither frame is known: it is made first, as showing it would.
void moveOuterFrameTo(QWidget& window, QPoint topLeft) {
    if (!isWindowOfWindows()) {
        window.move(topLeft);
        return;
    }
    window.winId();
    window.move(topLeft + (window.frameGeometry().topLeft() - outerFrameOf(window).topLeft()));
}

} // namespace korvanta
