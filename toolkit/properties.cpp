#include "toolkit/form_window.h"
#include "toolkit/kind_properties.h"
#include "toolkit/runtime_error.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_instances.h"
#include "toolkit/window_registry.h"

#include <algorithm>

namespace korvanta {

namespace {

constexpr bool isCommonProperty(int number) {
    return number >= property::left && number <= property::cursor;
}

bool namesWindow(const WindowDefinition& definition, std::string_view element) {
    return element.empty() || element == definition.window.name;
}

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

// Common properties of a window or element that has no screen object: the defined values.
PropertyValue definedWindowProperty(const WindowRecord& record, int number) {
    switch (number) {
    case property::left:
        return record.left;
    case property::top:
        return record.top;
    case property::width:
        return record.width;
    case property::height:
        return record.height;
    case property::tag:
        return std::string();
    case property::visible:
        return std::int32_t{record.visible};
    default:
        return std::int32_t{0};
    }
}

PropertyValue definedElementProperty(const ElementRecord& record, int number) {
    switch (number) {
    case property::left:
        return record.left;
    case property::top:
        return record.top;
    case property::width:
        return record.width;
    case property::height:
        return record.height;
    case property::tag:
        return record.tag;
    case property::visible:
        return std::int32_t{record.visible};
    case property::disabled:
        return std::int32_t{record.disabled};
    case property::cursor:
        return record.cursor;
    default:
        return std::int32_t{0};
    }
}

PropertyValue openWindowProperty(const FormWindow& window, int number) {
    const QRect outer = window.frameGeometry();
    switch (number) {
    case property::left:
        return outer.x();
    case property::top:
        return outer.y();
    case property::width:
        return outer.width();
    case property::height:
        return outer.height();
    case property::visible:
        return std::int32_t{window.isVisible()};
    case property::disabled:
        return std::int32_t{!window.isEnabled()};
    case property::tag:
        return std::string();
    default:
        return std::int32_t{0};
    }
}

void writeOpenWindowProperty(FormWindow& window, int number, const PropertyValue& value) {
    const std::int32_t integer = integerOf(value);
    switch (number) {
    case property::left:
        window.move(integer, window.frameGeometry().y());
        break;
    case property::top:
        window.move(window.frameGeometry().x(), integer);
        break;
    case property::visible:
        window.setVisible(integer != 0);
        break;
    case property::disabled:
        window.setEnabled(integer == 0);
        break;
    default:
        break;
    }
}

PropertyValue openElementCommonProperty(FormWindow& window, int index, int number) {
    const ElementInstance& element = window.element(index);
    const QRect geometry = element.widget->geometry();
    switch (number) {
    case property::left:
        return geometry.x();
    case property::top:
        return geometry.y();
    case property::width:
        return geometry.width();
    case property::height:
        return geometry.height();
    case property::tag:
        return element.tag;
    case property::visible:
        return std::int32_t{element.visibleFlag};
    case property::disabled:
        return std::int32_t{element.disabledFlag};
    case property::cursor:
        return element.cursor;
    default:
        return std::int32_t{0};
    }
}

void writeOpenElementCommonProperty(FormWindow& window, int index, int number,
                                    const PropertyValue& value) {
    ElementInstance& element = window.element(index);
    QRect geometry = element.widget->geometry();
    const std::int32_t integer = integerOf(value);
    switch (number) {
    case property::left:
        geometry.moveLeft(integer);
        break;
    case property::top:
        geometry.moveTop(integer);
        break;
    case property::width:
        geometry.setWidth(std::max(0, integer));
        break;
    case property::height:
        geometry.setHeight(std::max(0, integer));
        break;
    case property::tag:
        element.tag = textOf(value);
        return;
    case property::visible:
        element.visibleFlag = integer != 0;
        window.applyVisibility(index);
        return;
    case property::disabled:
        element.disabledFlag = integer != 0;
        element.widget->setEnabled(integer == 0);
        return;
    case property::cursor:
        element.cursor = integer;
        return;
    default:
        return;
    }
    element.widget->setGeometry(geometry);
}

PropertyValue kindProperty(FormWindow& window, int index, int number) {
    const ElementKind kind = window.definition().elements[static_cast<std::size_t>(index)].kind;
    const KindProperty* property = findKindProperty(kind, number);
    return property != nullptr ? property->read(*window.element(index).widget) : std::int32_t{0};
}

void writeKindProperty(FormWindow& window, int index, int number, const PropertyValue& value) {
    const ElementKind kind = window.definition().elements[static_cast<std::size_t>(index)].kind;
    if (const KindProperty* property = findKindProperty(kind, number)) {
        property->write(*window.element(index).widget, value);
    }
}

} // namespace

PropertyValue readProperty(std::string_view window, std::string_view element, int number) {
    const WindowDefinition& definition = definitionOrFail(window);
    FormWindow* open = openInstance(window);
    if (namesWindow(definition, element)) {
        return open ? openWindowProperty(*open, number)
                    : definedWindowProperty(definition.window, number);
    }
    // An open window's elements are those of the definition it was built from.
    const int index = elementOrFail(open ? open->definition() : definition, element);
    if (isCommonProperty(number)) {
        return open ? openElementCommonProperty(*open, index, number)
                    : definedElementProperty(definition.elements[static_cast<std::size_t>(index)],
                                             number);
    }
    if (open == nullptr) {
        reportRuntimeError(runtimeMessage::windowNotLoaded);
    }
    return kindProperty(*open, index, number);
}

void writeProperty(std::string_view window, std::string_view element, int number,
                   const PropertyValue& value) {
    const WindowDefinition& definition = definitionOrFail(window);
    FormWindow* open = openInstance(window);
    if (namesWindow(definition, element)) {
        if (open != nullptr) {
            writeOpenWindowProperty(*open, number, value);
        }
        return;
    }
    const int index = elementOrFail(open ? open->definition() : definition, element);
    if (isCommonProperty(number)) {
        if (open != nullptr) {
            writeOpenElementCommonProperty(*open, index, number, value);
        }
        return;
    }
    if (open == nullptr) {
        reportRuntimeError(runtimeMessage::windowNotLoaded);
    }
    writeKindProperty(*open, index, number, value);
}

} // namespace korvanta
