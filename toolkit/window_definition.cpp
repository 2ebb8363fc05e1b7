#include "toolkit/window_definition.h"

#include <algorithm>

namespace korvanta {

EventBinding bindRoutine(int event, void (*routine)()) {
    return {event, [routine](std::span<const std::int32_t>) -> std::optional<std::int32_t> {
                routine();
                return std::nullopt;
            }};
}

bool namesWindowItself(const WindowDefinition& definition, std::string_view element) {
    return element.empty() || element == definition.window.name;
}

std::optional<int> findElement(const WindowDefinition& definition, std::string_view name) {
    for (std::size_t index = 0; index < definition.elements.size(); ++index) {
        if (definition.elements[index].name == name) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

std::optional<int> spokenAfterClickOf(const WindowDefinition& definition, int button) {
    const auto* settings = std::get_if<ButtonSettings>(
        &definition.elements[static_cast<std::size_t>(button)].settings);
    if (settings == nullptr || settings->spokenAfterClick.empty()) {
        return std::nullopt;
    }
    return findElement(definition, settings->spokenAfterClick);
}

bool hasHandler(const WindowDefinition& definition, std::optional<int> element, int event) {
    const std::vector<EventBinding>& bindings =
        element ? definition.elements[static_cast<std::size_t>(*element)].bindings
                : definition.window.bindings;
    return std::any_of(bindings.begin(), bindings.end(),
                       [event](const EventBinding& binding) { return binding.event == event; });
}

std::optional<PagePlace> pageOf(const WindowDefinition& definition, int element) {
    const ElementRecord& record = definition.elements[static_cast<std::size_t>(element)];
    if (record.parentTab.empty()) {
        return std::nullopt;
    }
    const auto tab = findElement(definition, record.parentTab);
    if (!tab || definition.elements[static_cast<std::size_t>(*tab)].kind != ElementKind::Tab) {
        return std::nullopt;
    }
    return PagePlace{*tab, record.page};
}

std::vector<int> pageMembers(const WindowDefinition& definition, int tabIndex, int page) {
    std::vector<int> members;
    for (int index = 0; index < static_cast<int>(definition.elements.size()); ++index) {
        const auto place = pageOf(definition, index);
        if (place && place->tab == tabIndex && place->page == page) {
            members.push_back(index);
        }
    }
    return members;
}

} // namespace korvanta
