#include "toolkit/window_registry.h"

#include "toolkit/runtime_state.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace korvanta {

namespace {

std::vector<std::shared_ptr<const WindowDefinition>>& definitions() {
    return runtimeState().definitions;
}

} // namespace

void registerWindowDefinition(WindowDefinition definition) {
    auto held = std::make_shared<const WindowDefinition>(std::move(definition));
    auto& all = definitions();
    const auto same = std::find_if(all.begin(), all.end(), [&](const auto& other) {
        return other->window.name == held->window.name;
    });
    if (same != all.end()) {
        *same = std::move(held);
        return;
    }
    all.push_back(std::move(held));
}

void clearWindowDefinitions() {
    definitions().clear();
}

std::shared_ptr<const WindowDefinition> sharedWindowDefinition(std::string_view name) {
    for (const auto& held : definitions()) {
        if (held->window.name == name) {
            return held;
        }
    }
    return nullptr;
}

const WindowDefinition* findWindowDefinition(std::string_view name) {
    return sharedWindowDefinition(name).get();
}

} // namespace korvanta
