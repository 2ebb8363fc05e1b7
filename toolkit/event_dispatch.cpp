#include "toolkit/event_dispatch.h"

#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window_definition.h"
#include "toolkit/window_registry.h"

namespace korvanta {

namespace {

// Every kind of element fires events; a record of the window kind among the elements is no
// element.
bool kindFiresEvents(ElementKind kind) {
    return kind != ElementKind::Window;
}

const std::vector<EventBinding>& bindingsOf(const WindowDefinition& definition,
                                            const std::string& element) {
    if (namesWindowItself(definition, element)) {
        return definition.window.bindings;
    }
    const auto index = findElement(definition, element);
    if (!index) {
        reportRuntimeError(runtimeMessage::eventElementUnknown);
    }
    const ElementRecord& record = definition.elements[static_cast<std::size_t>(*index)];
    if (!kindFiresEvents(record.kind)) {
        reportRuntimeError(runtimeMessage::eventElementInvalid);
    }
    return record.bindings;
}

} // namespace

bool dispatchEvent(EventRecord& record) {
    record.hasResult = false;
    record.result = 0;
    if (runtimeState().eventSuppression > 0) {
        return false;
    }
    const WindowDefinition* definition = findWindowDefinition(record.window);
    if (definition == nullptr) {
        reportRuntimeError(runtimeMessage::eventWindowUnknown);
    }
    for (const EventBinding& binding : bindingsOf(*definition, record.element)) {
        if (binding.event == record.event && binding.handler) {
            const std::optional<std::int32_t> result = binding.handler(record.arguments);
            record.hasResult = result.has_value();
            record.result = result.value_or(0);
            return true;
        }
    }
    return false;
}

bool handlerRefused(const EventRecord& record) {
    return record.hasResult && record.result == 0;
}

} // namespace korvanta
