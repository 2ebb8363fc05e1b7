#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvanta {

// What the program knows of one open window, from its open until it has been destroyed. The
// window's lifecycle makes and drops the record; the modal rule and the window's own event
// handling read and change it.
struct OpenWindowRecord {
    std::string name; // of its definition
    QPointer<QWidget> window;
    QPointer<QWidget> activeBefore; // the window active when it opened
    bool modal = false;
    // The windows a modal window disabled, each with its former enabled state.
    std::vector<std::pair<QPointer<QWidget>, bool>> disabled;
    // The element's widget that had the focus when a modal window disabled the window: Qt takes
    // the focus away then, while a window deactivated otherwise keeps its own. None once that
    // element is gone.
    QPointer<QWidget> focusWhenDisabled;
    // A close request went ahead: the window takes no keys or focus events and waits to be
    // destroyed.
    bool tearingDown = false;
    // The open fires got focus with the showing for the element then holding the focus (empty:
    // the window itself); the first focus arrival after that fires nothing for the same element.
    std::optional<std::string> gotFocusFiredOnOpen;
};

} // namespace korvanta
