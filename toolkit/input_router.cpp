#include "toolkit/input_router.h"

#include "toolkit/event_dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/pointer_event.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace korvanta {

namespace {

struct Target {
    FormWindow* window = nullptr;
    std::string element; // empty: the window itself
    QWidget* widget = nullptr;
};

std::optional<Target> targetOf(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    FormWindow* window = formWindowOf(widget);
    if (window == nullptr) {
        return std::nullopt;
    }
    if (widget == window) {
        return Target{window, {}, window};
    }
    const auto index = window->elementOfWidget(widget);
    if (!index) {
        return std::nullopt;
    }
    const ElementInstance& element = window->element(*index);
    return Target{window, window->definition().elements[static_cast<std::size_t>(*index)].name,
                  element.widget};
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

// The window sees every pointer message of its elements first. A handler answering 0 keeps the
// message from the element, and so does the window's disappearance while the handler ran.
bool routePointer(QObject* watched, QMouseEvent& mouse) {
    const auto action = actionOf(mouse.type());
    if (!action) {
        return false;
    }
    const auto number = pointerEventNumber(*action, buttonOf(mouse.button()));
    const auto target = number ? targetOf(watched) : std::nullopt;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!target || !receiver->isEnabled() || !target->window->isEnabled()) {
        return false;
    }
    // A message a child left unhandled travels on to its parents; only its target raises.
    if (receiver->childAt(mouse.position().toPoint()) != nullptr) {
        return false;
    }
    const QPoint position = clientPosition(*target, receiver, mouse.position().toPoint());
    QPointer<FormWindow> window(target->window);
    QPointer<QWidget> stillThere(receiver);
    EventRecord record{window->name(),
                       target->element,
                       *number,
                       {pointerCoordinate(position.x()), pointerCoordinate(position.y()),
                        keyStateOf(mouse.modifiers())},
                       false,
                       0};
    dispatchEvent(record);
    return handlerRefused(record) || !window || !stillThere;
}

void routeFocus(QObject* watched, int number) {
    const auto target = targetOf(watched);
    if (!target || target->window->isTearingDown()) {
        return;
    }
    if (number == event::gotFocus && target->window->isGotFocusRaisedOnOpen(target->element)) {
        return;
    }
    EventRecord record{target->window->name(), target->element, number, {}, false, 0};
    dispatchEvent(record);
}

// Keys go to the window that holds the focused element before the element sees them.
bool routeKey(QObject* watched, const QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    FormWindow* window = formWindowOf(widget);
    if (window == nullptr || !window->isEnabled() || window->isTearingDown()) {
        return false;
    }
    return window->handleKey(key);
}

class InputRouter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return routeKey(watched, static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return routePointer(watched, static_cast<QMouseEvent&>(*event));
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
