#include "toolkit/window_registry.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace korvanta {

namespace {

// Held by pointer so that a definition stays where it is while others are added.
std::vector<std::unique_ptr<WindowDefinition>>& definitions() {
    static std::vector<std::unique_ptr<WindowDefinition>> all;
    return all;
}

} // namespace

void registerWindowDefinition(WindowDefinition definition) {
    auto& all = definitions();
    const auto same = std::find_if(all.begin(), all.end(), [&](const auto& held) {
        return held->window.name == definition.window.name;
    });
    if (same != all.end()) {
        **same = std::move(definition);
        return;
    }
    all.push_back(std::make_unique<WindowDefinition>(std::move(definition)));
}

void clearWindowDefinitions() {
    definitions().clear();
}

const WindowDefinition* findWindowDefinition(std::string_view name) {
    for (const auto& held : definitions()) {
        if (held->window.name == name) {
            return held.get();
        }
    }
    return nullptr;
}

} // namespace korvanta
