#include "tests/windows/uia_lines.h"

#include "tests/windows/utf8_lines.h"

#include <array>
#include <string_view>

namespace korvanta::uia {

namespace {

// UI Automation's control types, numbered from UIA_ButtonControlTypeId on.
constexpr std::array<std::wstring_view, 41> controlTypeNames = {
    L"Button",      L"Calendar",    L"CheckBox",  L"ComboBox",     L"Edit",     L"Hyperlink",
    L"Image",       L"ListItem",    L"List",      L"Menu",         L"MenuBar",  L"MenuItem",
    L"ProgressBar", L"RadioButton", L"ScrollBar", L"Slider",       L"Spinner",  L"StatusBar",
    L"Tab",         L"TabItem",     L"Text",      L"ToolBar",      L"ToolTip",  L"Tree",
    L"TreeItem",    L"Custom",      L"Group",     L"Thumb",        L"DataGrid", L"DataItem",
    L"Document",    L"SplitButton", L"Window",    L"Pane",         L"Header",   L"HeaderItem",
    L"Table",       L"TitleBar",    L"Separator", L"SemanticZoom", L"AppBar"};

std::wstring controlTypeName(const Element& element) {
    const std::optional<int> type = element.number(UIA_ControlTypePropertyId);
    if (!type) {
        return L"(no control type)";
    }
    const int index = *type - UIA_ButtonControlTypeId;
    if (index < 0 || index >= static_cast<int>(controlTypeNames.size())) {
        return L"(control type " + std::to_wstring(*type) + L")";
    }
    return std::wstring(controlTypeNames[static_cast<std::size_t>(index)]);
}

std::wstring states(const Element& element) {
    std::wstring held;
    const auto add = [&](std::wstring_view state) {
        if (!held.empty()) {
            held += L' ';
        }
        held += state;
    };
    if (element.flag(UIA_IsKeyboardFocusablePropertyId).value_or(false)) {
        add(L"focusable");
    }
    if (element.flag(UIA_HasKeyboardFocusPropertyId).value_or(false)) {
        add(L"focused");
    }
    if (element.flag(UIA_IsOffscreenPropertyId).value_or(false)) {
        add(L"offscreen");
    }
    if (!element.flag(UIA_IsEnabledPropertyId).value_or(true)) {
        add(L"disabled");
    }
    return held;
}

} // namespace

std::wstring elementLine(const Element& element) {
    return controlTypeName(element) + L" | " + element.text(UIA_NamePropertyId).value_or(L"") +
           L" | " + element.text(UIA_FullDescriptionPropertyId).value_or(L"") + L" | " +
           states(element);
}

void printTree(const Element& element, int depth) {
    printLine(std::wstring(static_cast<std::size_t>(depth) * 2, L' ') + elementLine(element));
    for (const Element& child : element.children()) {
        printTree(child, depth + 1);
    }
}

} // namespace korvanta::uia
