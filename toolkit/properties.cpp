#include "toolkit/properties.h"

#include "toolkit/common_properties.h"
#include "toolkit/form_window.h"
#include "toolkit/kind_properties.h"
#include "toolkit/runtime_error.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_definition.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

namespace korvanta {

namespace {

const WindowDefinition& definitionOrFail(std::string_view window) {
    const WindowDefinition* definition = findWindowDefinition(window);
    if (definition == nullptr) {
        reportRuntimeError(runtimeMessage::propertyWindowUnknown);
    }
    return *definition;
}

int elementOrFail(const WindowDefinition& definition, std::string_view element) {
    const auto index = findElement(definition, element);
    if (!index) {
        reportRuntimeError(runtimeMessage::propertyWindowUnknown);
    }
    return *index;
}

const KindProperty* kindProperty(const FormWindow& window, int element, int number) {
    return findKindProperty(window.definition().elements[static_cast<std::size_t>(element)].kind,
                            number);
}

// A number no property has reads as 0, and a write to it is dropped.
const PropertyValue none = std::int32_t{0};

} // namespace

PropertyValue readProperty(std::string_view window, std::string_view element, int number) {
    const WindowDefinition& definition = definitionOrFail(window);
    const FormWindow* open = openInstance(window);
    if (namesWindowItself(definition, element)) {
        const WindowProperty* property = findWindowProperty(number);
        if (property == nullptr) {
            return none;
        }
        return open ? property->read(*open) : property->defined(definition.window);
    }
    // An open window's elements are those of the definition it was built from.
    const int index = elementOrFail(open ? open->definition() : definition, element);
    if (const ElementProperty* property = findElementProperty(number)) {
        return open ? property->read(*open, index)
                    : property->defined(definition.elements[static_cast<std::size_t>(index)]);
    }
    if (open == nullptr) {
        reportRuntimeError(runtimeMessage::windowNotLoaded);
    }
    const KindProperty* property = kindProperty(*open, index, number);
    return property != nullptr ? property->read(*open->element(index).widget) : none;
}

void writeProperty(std::string_view window, std::string_view element, int number,
                   const PropertyValue& value) {
    const WindowDefinition& definition = definitionOrFail(window);
    FormWindow* open = openInstance(window);
    if (namesWindowItself(definition, element)) {
        const WindowProperty* property = findWindowProperty(number);
        if (open != nullptr && property != nullptr && property->write != nullptr) {
            property->write(*open, value);
        }
        return;
    }
    const int index = elementOrFail(open ? open->definition() : definition, element);
    if (const ElementProperty* property = findElementProperty(number)) {
        if (open != nullptr) {
            property->write(*open, index, value);
        }
        return;
    }
    if (open == nullptr) {
        reportRuntimeError(runtimeMessage::windowNotLoaded);
    }
    if (const KindProperty* property = kindProperty(*open, index, number)) {
        property->write(*open->element(index).widget, value);
    }
}

} // namespace korvanta
