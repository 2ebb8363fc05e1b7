#include "toolkit/pointer_event.h"
#include "toolkit/toolkit.h"

#include <gtest/gtest.h>
#include <optional>

namespace korvanta {
namespace {

// Only the left and right buttons fire, and only the left one double-clicks; moving fires whatever
// is held.
TEST(PointerEvent, EachActionAndButtonFiresItsEventOrNone) {
    struct Case {
        PointerAction action;
        PointerButton button;
        std::optional<int> number;
    };
    const Case cases[] = {
        {PointerAction::Press, PointerButton::Left, event::leftButtonDown},
        {PointerAction::Press, PointerButton::Right, event::rightButtonDown},
        {PointerAction::Press, PointerButton::Other, std::nullopt},
        {PointerAction::Press, PointerButton::None, std::nullopt},
        {PointerAction::Release, PointerButton::Left, event::leftButtonUp},
        {PointerAction::Release, PointerButton::Right, event::rightButtonUp},
        {PointerAction::Release, PointerButton::Other, std::nullopt},
        {PointerAction::Release, PointerButton::None, std::nullopt},
        {PointerAction::DoubleClick, PointerButton::Left, event::doubleClick},
        {PointerAction::DoubleClick, PointerButton::Right, std::nullopt},
        {PointerAction::DoubleClick, PointerButton::Other, std::nullopt},
        {PointerAction::Move, PointerButton::None, event::pointerMoved},
        {PointerAction::Move, PointerButton::Left, event::pointerMoved},
        {PointerAction::Move, PointerButton::Right, event::pointerMoved},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointerEventNumber(c.action, c.button), c.number)
            << "action " << static_cast<int>(c.action) << ", button " << static_cast<int>(c.button);
    }
}

// A point left of or above the element, or beyond 65535, still travels in 16 bits.
TEST(PointerEvent, CoordinatesWrapToUnsigned16Bits) {
    struct Case {
        int value;
        std::int32_t travels;
    };
    const Case cases[] = {
        {0, 0},        {1, 1},      {65535, 65535}, {65536, 0},
        {70000, 4464}, {-1, 65535}, {-20, 65516},   {-65536, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointerCoordinate(c.value), c.travels) << c.value;
    }
}

} // namespace
} // namespace korvanta
