#include "toolkit/input_router.h"

#include "toolkit/event_dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/pointer_event.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

namespace korvanta {

namespace {

struct Target {
    FormWindow* window = nullptr;
    std::optional<int> element; // none: the window itself
    QWidget* widget = nullptr;  // the element's own widget, or the window
};

std::optional<Target> targetOf(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    FormWindow* window = formWindowOf(widget);
    if (window == nullptr) {
        return std::nullopt;
    }
    if (widget == window) {
        return Target{window, std::nullopt, window};
    }
    const auto index = window->elementOfWidget(widget);
    if (!index) {
        return std::nullopt;
    }
    return Target{window, index, window->element(*index).widget};
}

// Raises the event when a handler is bound to it; true when that handler answered 0.
bool raiseRefused(const Target& target, int number, std::vector<std::int32_t> arguments) {
    EventRecord record{target.window->name(),
                       target.window->elementName(target.element),
                       number,
                       std::move(arguments),
                       false,
                       0};
    dispatchEvent(record);
    return handlerRefused(record);
}

std::int32_t keyStateOf(Qt::KeyboardModifiers modifiers) {
    std::int32_t state = 0;
    if (modifiers & Qt::ControlModifier) {
        state |= keyState::ctrl;
    }
    if (modifiers & Qt::ShiftModifier) {
        state |= keyState::shift;
    }
    if (modifiers & Qt::AltModifier) {
        state |= keyState::alt;
    }
    return state;
}

PointerButton buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::NoButton:
        return PointerButton::None;
    case Qt::LeftButton:
        return PointerButton::Left;
    case Qt::RightButton:
        return PointerButton::Right;
    default:
        return PointerButton::Other;
    }
}

std::optional<PointerAction> actionOf(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
        return PointerAction::Press;
    case QEvent::MouseButtonRelease:
        return PointerAction::Release;
    case QEvent::MouseButtonDblClick:
        return PointerAction::DoubleClick;
    case QEvent::MouseMove:
        return PointerAction::Move;
    default:
        return std::nullopt;
    }
}

// Client coordinates of the element: inside its border, for a list its header included.
QPoint clientPosition(const Target& target, QWidget* receiver, QPoint position) {
    QPoint inElement = receiver->mapTo(target.widget->window(), position) -
                       target.widget->mapTo(target.widget->window(), QPoint(0, 0));
    if (const auto* frame = qobject_cast<const QFrame*>(target.widget)) {
        inElement -= frame->contentsRect().topLeft();
    }
    return inElement;
}

// The enabled element (or window) a pointer message is aimed at, if the message raises there:
// one a child left unhandled travels on to its parents, and only its target raises.
std::optional<Target> pointerTarget(QObject* watched, QPoint position, int number) {
    const auto target = targetOf(watched);
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!target || !target->window->binds(target->element, number) || !receiver->isEnabled() ||
        !target->window->isEnabled() || receiver->childAt(position) != nullptr) {
        return std::nullopt;
    }
    return target;
}

// The window sees every pointer message of its elements first. A handler answering 0 keeps the
// message from the element, and so does the window's disappearance while the handler ran.
bool routePointer(QObject* watched, QMouseEvent& mouse) {
    const auto action = actionOf(mouse.type());
    const auto number =
        action ? pointerEventNumber(*action, buttonOf(mouse.button())) : std::nullopt;
    const QPoint position = mouse.position().toPoint();
    const auto target = number ? pointerTarget(watched, position, *number) : std::nullopt;
    if (!target) {
        return false;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    const QPoint inElement = clientPosition(*target, receiver, position);
    const QPointer<FormWindow> window(target->window);
    const QPointer<QWidget> stillThere(receiver);
    const bool refused =
        raiseRefused(*target, *number,
                     {pointerCoordinate(inElement.x()), pointerCoordinate(inElement.y()),
                      keyStateOf(mouse.modifiers())});
    return refused || !window || !stillThere;
}

// The wheel turned over an element: the distance (a notch is 120, away from the user positive)
// and the key state. A handler answering 0 keeps the turn from the element.
bool routeWheel(QObject* watched, const QWheelEvent& wheel) {
    const auto target = pointerTarget(watched, wheel.position().toPoint(), event::wheel);
    return target && raiseRefused(*target, event::wheel,
                                  {wheel.angleDelta().y(), keyStateOf(wheel.modifiers())});
}

void routeFocus(QObject* watched, int number) {
    const auto target = targetOf(watched);
    if (!target || target->window->isTearingDown()) {
        return;
    }
    if (number == event::gotFocus &&
        target->window->takeGotFocusRaisedOnOpen(target->window->elementName(target->element))) {
        return;
    }
    if (target->window->binds(target->element, number)) {
        raiseRefused(*target, number, {});
    }
}

// A typed character as the program holds it: a GBK byte, or the two bytes of a double-byte
// character, lead byte first.
std::optional<std::int32_t> characterCode(const QString& text) {
    const std::string bytes = gbkFromQString(text);
    if (bytes.size() == 1) {
        return static_cast<unsigned char>(bytes[0]);
    }
    if (bytes.size() == 2) {
        return static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    }
    return std::nullopt;
}

// The key's events for the element that holds the focus, where the key arrives first: key down
// and, for a key that types, the character; key up on release. A handler answering 0 keeps the
// key from the element.
bool raiseKeyEvents(const Target& target, const QKeyEvent& key) {
    const std::int32_t state = keyStateOf(key.modifiers());
    if (key.type() == QEvent::KeyRelease) {
        return target.window->binds(target.element, event::keyUp) &&
               raiseRefused(target, event::keyUp, {key.key(), state});
    }
    if (target.window->binds(target.element, event::keyDown) &&
        raiseRefused(target, event::keyDown, {key.key(), state})) {
        return true;
    }
    if (!target.window->binds(target.element, event::character) || key.text().isEmpty() ||
        !key.text().at(0).isPrint()) {
        return false;
    }
    const auto code = characterCode(key.text());
    return code && raiseRefused(target, event::character, {*code});
}

// Keys go to the window that holds the focused element before the element sees them: the
// window's own keys (Tab, Esc, Enter) first, then the element's key events.
bool routeKey(QObject* watched, const QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    FormWindow* window = formWindowOf(widget);
    if (window == nullptr || !window->isEnabled() || window->isTearingDown()) {
        return false;
    }
    if (key.type() == QEvent::KeyPress && window->handleKey(key)) {
        return true;
    }
    // A key the receiver left unhandled travels on to its parents; only its receiver raises.
    const QWidget* receiver = QApplication::focusWidget();
    if (widget != (receiver != nullptr ? receiver : window)) {
        return false;
    }
    const auto target = targetOf(watched);
    return target && raiseKeyEvents(*target, key);
}

class InputRouter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return routeKey(watched, static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return routePointer(watched, static_cast<QMouseEvent&>(*event));
        case QEvent::Wheel:
            return routeWheel(watched, static_cast<QWheelEvent&>(*event));
        case QEvent::FocusIn:
            routeFocus(watched, event::gotFocus);
            return false;
        case QEvent::FocusOut:
            routeFocus(watched, event::lostFocus);
            return false;
        default:
            return false;
        }
    }
};

} // namespace

void installInputRouter() {
    static InputRouter* router = nullptr;
    if (router == nullptr && QCoreApplication::instance() != nullptr) {
        router = new InputRouter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(router);
    }
}

} // namespace korvanta
