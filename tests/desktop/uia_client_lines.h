#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta::desktop {

// An element of the UI Automation tree as the client of the Windows build prints it
// (tests/windows/uia_lines.h), with the elements below it.
struct UiaElement {
    std::string controlType, name, description, states;
    std::vector<UiaElement> children;

    // One of its states: focusable, focused, offscreen, disabled.
    bool is(std::string_view state) const;
};

// "Edit | 单根漆包线直径： |  | focusable focused", without indentation; none for another line.
std::optional<UiaElement> parsedElementLine(std::string_view line);

// The tree from the client's lines, each indented by two spaces a level below the first's; none
// when a line is not an element's or the indentation skips a level.
std::optional<UiaElement> parsedTree(std::string_view lines);

// The elements of the tree that pass, in the tree's order, the root first.
std::vector<const UiaElement*> elementsWhere(const UiaElement& root,
                                             const std::function<bool(const UiaElement&)>& passes);
std::vector<const UiaElement*> elementsOfType(const UiaElement& root, std::string_view controlType);
std::vector<std::string> namesOf(const std::vector<const UiaElement*>& elements);

} // namespace korvanta::desktop
