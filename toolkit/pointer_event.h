#pragma once

#include <cstdint>
#include <optional>

namespace korvanta {

enum class PointerAction { Press, Release, DoubleClick, Move };
enum class PointerButton { None, Left, Right, Other };

// Event number fired for a pointer message, if any: -1/-2 left down/up, -3 double-click,
// -4/-5 right down/up, -6 moved.
std::optional<int> pointerEventNumber(PointerAction action, PointerButton button);

// x and y travel as unsigned 16-bit values.
std::int32_t pointerCoordinate(int value);

} // namespace korvanta
