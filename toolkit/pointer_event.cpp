#include "toolkit/pointer_event.h"

#include "toolkit/toolkit.h"

namespace korvanta {

std::optional<int> pointerEventNumber(PointerAction action, PointerButton button) {
    switch (action) {
    case PointerAction::Move:
        return event::pointerMoved;
    case PointerAction::Press:
        if (button == PointerButton::Left) {
            return event::leftButtonDown;
        }
        if (button == PointerButton::Right) {
            return event::rightButtonDown;
        }
        return std::nullopt;
    case PointerAction::Release:
        if (button == PointerButton::Left) {
            return event::leftButtonUp;
        }
        if (button == PointerButton::Right) {
            return event::rightButtonUp;
        }
        return std::nullopt;
    case PointerAction::DoubleClick:
        if (button == PointerButton::Left) {
            return event::doubleClick;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::int32_t pointerCoordinate(int value) {
    return static_cast<std::int32_t>(static_cast<std::uint16_t>(value));
}

} // namespace korvanta
