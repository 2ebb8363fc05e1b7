#pragma once

#include <cstdint>

namespace korvanta {

enum class ElementKind { Window, EditBox, Label, Button, Tab, ListView, PicBox };

// Properties are addressed by number; 0 to 7 belong to every element and window.
namespace property {
inline constexpr int left = 0, top = 1, width = 2, height = 3, tag = 4, visible = 5, disabled = 6,
                     cursor = 7;
inline constexpr int text = 8;           // EditBox
inline constexpr int selectedIndex = 35; // ListView
inline constexpr int border = 8, backgroundColor = 9, picture = 10, displayMode = 11,
                     playAnimation = 12, dataSource = 13, dataColumn = 14; // PicBox
} // namespace property

// Events 0 and above are per kind; the negative ones are common to all elements and windows.
namespace event {
inline constexpr int click = 0; // Button
// Tab: a 0 answer to pageChanging keeps the old page.
inline constexpr int pageChanging = 0, pageChanged = 1;
inline constexpr int created = 0, closing = 1, destroying = 2, moved = 3, resized = 4, shown = 10,
                     hidden = 11; // window
inline constexpr int leftButtonDown = -1, leftButtonUp = -2, doubleClick = -3, rightButtonDown = -4,
                     rightButtonUp = -5, pointerMoved = -6, gotFocus = -7, lostFocus = -8,
                     keyDown = -9, keyUp = -10, character = -11, wheel = -12;
} // namespace event

// Key state argument of the pointer events.
namespace keyState {
inline constexpr std::int32_t ctrl = 1, shift = 2, alt = 4;
}

} // namespace korvanta
