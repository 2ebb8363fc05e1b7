#include "toolkit/window_definition.h"

namespace korvanta {

EventBinding bindRoutine(int event, void (*routine)()) {
    return {event, [routine](std::span<const std::int32_t>) -> std::optional<std::int32_t> {
                routine();
                return std::nullopt;
            }};
}

std::optional<int> findElement(const WindowDefinition& definition, std::string_view name) {
    for (std::size_t index = 0; index < definition.elements.size(); ++index) {
        if (definition.elements[index].name == name) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

std::vector<int> pageMembers(const WindowDefinition& definition, int tabIndex, int page) {
    const std::string& tabName = definition.elements[static_cast<std::size_t>(tabIndex)].name;
    std::vector<int> members;
    for (std::size_t index = 0; index < definition.elements.size(); ++index) {
        const ElementRecord& record = definition.elements[index];
        if (record.parentTab == tabName && record.page == page) {
            members.push_back(static_cast<int>(index));
        }
    }
    return members;
}

} // namespace korvanta
