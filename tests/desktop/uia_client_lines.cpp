/*
 * Turns the client's indented text into a tree of elements and searches that tree. Each line is
 * split at its separators into four fields, and its indentation decides under which open element
 * it goes. The searches walk the finished tree depth first and return pointers into it, so the
 * tree must outlive their results unchanged.
 */
#include "tests/desktop/uia_client_lines.h"

#include <algorithm>
#include <utility>

namespace korvanta::desktop {

namespace {

constexpr std::string_view separator = " | ";

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t end = line.find(separator, from);
        // For the last field end is npos, and substr cuts the huge length down to the rest of the
        // line.
        fields.emplace_back(line.substr(from, end - from));
        if (end == std::string_view::npos) {
            return fields;
        }
        from = end + separator.size();
    }
}

} // namespace

bool UiaElement::is(std::string_view state) const {
    // The spaces around both make only whole words match: "focus" is not found in "focusable
    // focused".
    const std::string padded = " " + states + " ";
    return padded.find(" " + std::string(state) + " ") != std::string::npos;
}

std::optional<UiaElement> parsedElementLine(std::string_view line) {
    std::vector<std::string> fields = fieldsOf(line);
    // Empty fields count too, so an element without a description still has four; a blank line
    // gives one and is refused.
    if (fields.size() != 4) {
        return std::nullopt;
    }
    return UiaElement{
        std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]), {}};
}

std::optional<UiaElement> parsedTree(std::string_view lines) {
    std::vector<UiaElement> open; // the last element of each level down to the current one
    std::optional<UiaElement> root;
    // An element moves into its parent only when closed, with its own children already complete.
    const auto closeLast = [&] {
        UiaElement done = std::move(open.back());
        open.pop_back();
        if (open.empty()) {
            root = std::move(done);
        } else {
            open.back().children.push_back(std::move(done));
        }
    };
    for (std::size_t from = 0; from < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', from), lines.size());
        const std::string_view line = lines.substr(from, end - from);
        from = end + 1;
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        const std::size_t depth = indent / 2;
        auto element = parsedElementLine(line.substr(indent));
        // The depth may be at most the number of open elements, one level below the last: after a
        // line at depth 0, an indent of 4 is refused.
        if (!element || indent % 2 != 0 || depth > open.size() || (root && depth == 0)) {
            return std::nullopt;
        }
        // With depths 0 to 2 open, an indent of 2 closes two elements, and the new one goes under
        // the root.
        while (open.size() > depth) {
            closeLast();
        }
        open.push_back(std::move(*element));
    }
    while (!open.empty()) {
        closeLast();
    }
    return root;
}

std::vector<const UiaElement*> elementsWhere(const UiaElement& root,
                                             const std::function<bool(const UiaElement&)>& passes) {
    std::vector<const UiaElement*> found;
    if (passes(root)) {
        found.push_back(&root);
    }
    for (const UiaElement& child : root.children) {
        const std::vector<const UiaElement*> below = elementsWhere(child, passes);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

std::vector<const UiaElement*> elementsOfType(const UiaElement& root,
                                              std::string_view controlType) {
    return elementsWhere(
        root, [&](const UiaElement& element) { return element.controlType == controlType; });
}

std::vector<std::string> namesOf(const std::vector<const UiaElement*>& elements) {
    std::vector<std::string> names;
    for (const UiaElement* element : elements) {
        names.push_back(element->name);
    }
    return names;
}

} // namespace korvanta::desktop
