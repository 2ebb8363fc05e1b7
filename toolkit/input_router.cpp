#include "toolkit/input_router.h"

#include "toolkit/event_dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/pointer_event.h"
#include "toolkit/runtime_state.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_focus.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <memory>
#include <utility>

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

// Fires the event when a handler is bound to it; true when that handler answered 0.
bool fireRefused(const Target& target, int number, std::vector<std::int32_t> arguments) {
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

// The enabled element (or window) a pointer message is aimed at, if the message fires there:
// one a child left unhandled travels on to its parents, and only its target fires.
std::optional<Target> pointerTarget(QObject* watched, QPoint position, int number) {
    const auto target = targetOf(watched);
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!target || !target->window->hasHandler(target->element, number) || !receiver->isEnabled() ||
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
        fireRefused(*target, *number,
                    {pointerCoordinate(inElement.x()), pointerCoordinate(inElement.y()),
                     keyStateOf(mouse.modifiers())});
    return refused || !window || !stillThere;
}

// The wheel turned over an element: the distance (a notch is 120, away from the user positive)
// and the key state. A handler answering 0 keeps the turn from the element.
bool routeWheel(QObject* watched, const QWheelEvent& wheel) {
    const auto target = pointerTarget(watched, wheel.position().toPoint(), event::wheel);
    return target && fireRefused(*target, event::wheel,
                                 {wheel.angleDelta().y(), keyStateOf(wheel.modifiers())});
}

void routeFocus(QObject* watched, int number) {
    const auto target = targetOf(watched);
    if (!target || target->window->isTearingDown()) {
        return;
    }
    // The open fired got focus for the element holding the focus then; its arrival fires nothing.
    std::optional<std::string>& firedOnOpen = target->window->record().gotFocusFiredOnOpen;
    if (number == event::gotFocus &&
        std::exchange(firedOnOpen, std::nullopt) == target->window->elementName(target->element)) {
        return;
    }
    if (target->window->hasHandler(target->element, number)) {
        fireRefused(*target, number, {});
    }
}

// The characters of a text one by one, a character outside the basic plane as its surrogate pair.
std::vector<QString> charactersOf(const QString& text) {
    std::vector<QString> characters;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length =
            text.at(at).isHighSurrogate() && at + 1 < text.size() ? qsizetype{2} : qsizetype{1};
        characters.push_back(text.mid(at, length));
        at += length;
    }
    return characters;
}

// Whether the character (a surrogate pair for one outside the basic plane) is one that types.
bool isPrintable(const QString& character) {
    const auto codePoints = character.toUcs4();
    return !codePoints.isEmpty() && QChar::isPrint(codePoints.front());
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

// The characters a key types that the element still gets: one character event for each, in
// order; a handler answering 0 keeps that character out.
QString keptCharacters(const Target& target, const QString& typed) {
    QString kept;
    for (const QString& character : charactersOf(typed)) {
        const auto code = isPrintable(character) ? characterCode(character) : std::nullopt;
        if (!code || !fireRefused(target, event::character, {*code})) {
            kept += character;
        }
    }
    return kept;
}

// The key's events for the element that holds the focus, where the key arrives first: key down
// and, for a key that types, its characters; key up on release. A handler answering 0 keeps the
// key from the element, or the one character.
bool fireKeyEvents(const Target& target, QObject* receiver, const QKeyEvent& key) {
    const std::int32_t state = keyStateOf(key.modifiers());
    if (key.type() == QEvent::KeyRelease) {
        return target.window->hasHandler(target.element, event::keyUp) &&
               fireRefused(target, event::keyUp, {key.key(), state});
    }
    if (target.window->hasHandler(target.element, event::keyDown) &&
        fireRefused(target, event::keyDown, {key.key(), state})) {
        return true;
    }
    if (!target.window->hasHandler(target.element, event::character) || key.text().isEmpty()) {
        return false;
    }
    const QPointer<QObject> stillThere(receiver);
    const QString kept = keptCharacters(target, key.text());
    if (kept == key.text()) {
        return false;
    }
    if (!kept.isEmpty() && stillThere) {
        QKeyEvent rest(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                       key.nativeVirtualKey(), key.nativeModifiers(), kept, key.isAutoRepeat(),
                       static_cast<quint16>(kept.size()));
        RuntimeState& state = runtimeState();
        state.resendingKeptCharacters = true;
        QCoreApplication::sendEvent(receiver, &rest);
        state.resendingKeptCharacters = false;
    }
    return true;
}

// The element that holds the focus, where typed input arrives first, if it belongs to an open
// window that takes input.
std::optional<Target> focusedTarget(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const FormWindow* window = formWindowOf(widget);
    if (window == nullptr || !window->isEnabled() || window->isTearingDown()) {
        return std::nullopt;
    }
    const QWidget* receiver = QApplication::focusWidget();
    if (widget != (receiver != nullptr ? receiver : window)) {
        return std::nullopt;
    }
    return targetOf(watched);
}

// Text an input method commits (Chinese typed through an IME) fires a character event for each
// character, in order, as typed keys do; a handler answering 0 keeps that character out of the
// element.
void routeCommittedText(QObject* watched, QInputMethodEvent& input) {
    const QString committed = input.commitString();
    const auto target = committed.isEmpty() ? std::nullopt : focusedTarget(watched);
    if (!target || !target->window->hasHandler(target->element, event::character)) {
        return;
    }
    const QString kept = keptCharacters(*target, committed);
    if (kept != committed) {
        input.setCommitString(kept, input.replacementStart(), input.replacementLength());
    }
}

// Keys go to the window that holds the focused element before the element sees them: the
// window's own keys (Tab, Esc, Enter) first, then the element's key events.
bool routeKey(QObject* watched, const QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    FormWindow* window = formWindowOf(widget);
    if (runtimeState().resendingKeptCharacters || window == nullptr || !window->isEnabled() ||
        window->isTearingDown()) {
        return false;
    }
    if (key.type() == QEvent::KeyPress) {
        switch (takeWindowKey(window->elements(), key)) {
        case WindowKey::Taken:
            return true;
        case WindowKey::CloseRequested:
            requestClose(*window);
            return true;
        case WindowKey::NotTaken:
            break;
        }
    }
    // A key the receiver left unhandled travels on to its parents; only its receiver fires.
    const auto target = focusedTarget(watched);
    return target && fireKeyEvents(*target, watched, key);
}

// Qt delivers close requests (close box, Alt+F4, QWidget::close) to disabled windows too; a
// disabled window, such as the one a modal window waits over, cannot be closed by the user. The
// program's own teardown destroys windows without a close request.
bool routeClose(QObject* watched, QCloseEvent& close) {
    auto* window = dynamic_cast<FormWindow*>(watched);
    if (window == nullptr) {
        return false;
    }
    close.ignore();
    if (window->isEnabled()) {
        requestClose(*window);
    }
    return true;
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
        case QEvent::Close:
            return routeClose(watched, static_cast<QCloseEvent&>(*event));
        case QEvent::Wheel:
            return routeWheel(watched, static_cast<QWheelEvent&>(*event));
        case QEvent::InputMethod:
            routeCommittedText(watched, static_cast<QInputMethodEvent&>(*event));
            return false;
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

std::unique_ptr<QObject> routeInputOfWindows() {
    auto router = std::make_unique<InputRouter>();
    QCoreApplication::instance()->installEventFilter(router.get());
    return router;
}

} // namespace korvanta
