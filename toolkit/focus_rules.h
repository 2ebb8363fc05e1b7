#pragma once

#include "toolkit/window_definition.h"

#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// What the focus rules need to know of one element, in definition order.
struct FocusEntry {
    bool focusableKind = false; // EditBox, Button, ListView
    bool shown = false;
    bool enabled = false;
    bool tabStop = false;
    int tabOrder = 0;
};

// Edit boxes, buttons and lists take the focus; labels, tab controls and picture boxes do not.
bool isFocusableKind(ElementKind kind);

// An element as the focus rules see it, whether it is shown and enabled where it stands now.
FocusEntry focusEntryOf(const ElementRecord& record, bool shown, bool enabled);

// Focus candidates as indexes: by ascending tab order value, equal values in reverse definition
// order.
std::vector<int> focusCandidates(std::span<const FocusEntry> elements);

// Tab from the focused element (none: the window itself has the focus, and nothing moves).
std::optional<int> nextFocus(std::span<const FocusEntry> elements, std::optional<int> focused);

// Shift+Tab from the focused element.
std::optional<int> previousFocus(std::span<const FocusEntry> elements, std::optional<int> focused);

// Focus on activation when no element is remembered: scanning from the last element, the first
// with the lowest tab order value among the candidates.
std::optional<int> firstFocus(std::span<const FocusEntry> elements);

// Focus after a page change: the first element of the page list that is enabled and of a
// focusable kind, shown or not, lowest tab order value first.
std::optional<int> pageFocus(std::span<const FocusEntry> elements,
                             std::span<const int> pageElements);

enum class EnterAction { Nothing, ClickFocused, MoveFocus, ClickDefault };

struct EnterRule {
    bool focusedIsEnabledDefaultButton = false;
    bool enterMovesFocus = false;
    bool anyEnabledDefaultButton = false;
};

EnterAction enterAction(const EnterRule& rule);

} // namespace korvanta
