#include "toolkit/focus_rules.h"

#include <algorithm>

namespace korvanta {

namespace {

bool isCandidate(const FocusEntry& entry) {
    return entry.focusableKind && entry.shown && entry.enabled && entry.tabStop;
}

// Position in the candidate list at which Tab lands when the focused element is no candidate.
std::optional<std::size_t> landingForNonCandidate(const std::vector<int>& candidates, int focused) {
    for (std::size_t position = 0; position < candidates.size(); ++position) {
        if (candidates[position] <= focused) {
            return position;
        }
    }
    return std::nullopt;
}

} // namespace

bool isFocusableKind(ElementKind kind) {
    return kind == ElementKind::EditBox || kind == ElementKind::Button ||
           kind == ElementKind::ListView;
}

FocusEntry focusEntryOf(const ElementRecord& record, bool shown, bool enabled) {
    return {isFocusableKind(record.kind), shown, enabled, record.tabStop, record.tabOrder};
}

std::vector<int> focusCandidates(std::span<const FocusEntry> elements) {
    std::vector<int> candidates;
    for (int index = static_cast<int>(elements.size()) - 1; index >= 0; --index) {
        if (isCandidate(elements[index])) {
            candidates.push_back(index);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](int a, int b) { return elements[a].tabOrder < elements[b].tabOrder; });
    return candidates;
}

std::optional<int> nextFocus(std::span<const FocusEntry> elements, std::optional<int> focused) {
    const std::vector<int> candidates = focusCandidates(elements);
    if (!focused || candidates.empty()) {
        return std::nullopt;
    }
    const auto found = std::find(candidates.begin(), candidates.end(), *focused);
    if (found != candidates.end()) {
        const auto next = std::next(found);
        return next == candidates.end() ? candidates.front() : *next;
    }
    const auto landing = landingForNonCandidate(candidates, *focused);
    return landing ? candidates[*landing] : candidates.front();
}

std::optional<int> previousFocus(std::span<const FocusEntry> elements, std::optional<int> focused) {
    const std::vector<int> candidates = focusCandidates(elements);
    if (!focused || candidates.empty()) {
        return std::nullopt;
    }
    auto position = static_cast<std::size_t>(
        std::find(candidates.begin(), candidates.end(), *focused) - candidates.begin());
    if (position == candidates.size()) {
        const auto landing = landingForNonCandidate(candidates, *focused);
        if (!landing) {
            return candidates.back();
        }
        position = *landing;
    }
    return position == 0 ? candidates.back() : candidates[position - 1];
}

std::optional<int> firstFocus(std::span<const FocusEntry> elements) {
    std::optional<int> chosen;
    for (int index = static_cast<int>(elements.size()) - 1; index >= 0; --index) {
        if (isCandidate(elements[index]) &&
            (!chosen || elements[index].tabOrder < elements[*chosen].tabOrder)) {
            chosen = index;
        }
    }
    return chosen;
}

std::optional<int> pageFocus(std::span<const FocusEntry> elements,
                             std::span<const int> pageElements) {
    std::optional<int> chosen;
    for (int index : pageElements) {
        if (index < 0 || index >= static_cast<int>(elements.size())) {
            continue;
        }
        const FocusEntry& entry = elements[index];
        if (entry.focusableKind && entry.enabled &&
            (!chosen || entry.tabOrder < elements[*chosen].tabOrder)) {
            chosen = index;
        }
    }
    return chosen;
}

EnterAction enterAction(const EnterRule& rule) {
    if (rule.focusedIsEnabledDefaultButton) {
        return EnterAction::ClickFocused;
    }
    if (rule.enterMovesFocus) {
        return EnterAction::MoveFocus;
    }
    if (rule.anyEnabledDefaultButton) {
        return EnterAction::ClickDefault;
    }
    return EnterAction::Nothing;
}

} // namespace korvanta
