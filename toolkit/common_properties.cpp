#include "toolkit/common_properties.h"

#include "toolkit/form_window.h"
#include "toolkit/outer_frame.h"
#include "toolkit/property_table.h"
#include "toolkit/tab_pages.h"

#include <algorithm>
#include <span>

namespace korvanta {

namespace {

PropertyValue flag(bool value) {
    return std::int32_t{value};
}

// A window's left, top, width and height are those of its outer rectangle, frame included.
QRect outer(const FormWindow& window) {
    return outerFrameOf(window);
}

constexpr WindowProperty windowProperties[] = {
    {property::left, [](const WindowRecord& record) -> PropertyValue { return record.left; },
     [](const FormWindow& window) -> PropertyValue { return outer(window).x(); },
     [](FormWindow& window, const PropertyValue& value) {
         window.moveTo(QPoint(integerOf(value), outer(window).y()));
     }},
    {property::top, [](const WindowRecord& record) -> PropertyValue { return record.top; },
     [](const FormWindow& window) -> PropertyValue { return outer(window).y(); },
     [](FormWindow& window, const PropertyValue& value) {
         window.moveTo(QPoint(outer(window).x(), integerOf(value)));
     }},
    // The size of a window is fixed by its definition.
    {property::width, [](const WindowRecord& record) -> PropertyValue { return record.width; },
     [](const FormWindow& window) -> PropertyValue { return outer(window).width(); }},
    {property::height, [](const WindowRecord& record) -> PropertyValue { return record.height; },
     [](const FormWindow& window) -> PropertyValue { return outer(window).height(); }},
    {property::tag, [](const WindowRecord& record) -> PropertyValue { return record.tag; },
     [](const FormWindow& window) -> PropertyValue { return window.tag(); },
     [](FormWindow& window, const PropertyValue& value) { window.setTag(textOf(value)); }},
    {property::visible, [](const WindowRecord& record) { return flag(record.visible); },
     [](const FormWindow& window) { return flag(window.isVisible()); },
     [](FormWindow& window, const PropertyValue& value) {
         window.setVisible(integerOf(value) != 0);
     }},
    {property::disabled, [](const WindowRecord&) { return flag(false); },
     [](const FormWindow& window) { return flag(!window.isEnabled()); },
     [](FormWindow& window, const PropertyValue& value) {
         window.setEnabled(integerOf(value) == 0);
     }},
    // A window's pointer is that of the element under it.
    {property::cursor, [](const WindowRecord&) -> PropertyValue { return std::int32_t{0}; },
     [](const FormWindow&) -> PropertyValue { return std::int32_t{0}; }},
};

QRect geometryOf(const FormWindow& window, int element) {
    return window.element(element).widget->geometry();
}

// Moves or resizes the element; a size below nothing is nothing.
template <typename Change>
void changeGeometry(FormWindow& window, int element, const PropertyValue& value, Change change) {
    QRect geometry = geometryOf(window, element);
    change(geometry, integerOf(value));
    window.element(element).widget->setGeometry(geometry);
}

constexpr ElementProperty elementProperties[] = {
    {property::left, [](const ElementRecord& record) -> PropertyValue { return record.left; },
     [](const FormWindow& window, int element) -> PropertyValue {
         return geometryOf(window, element).x();
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         changeGeometry(window, element, value, [](QRect& rect, int left) { rect.moveLeft(left); });
     }},
    {property::top, [](const ElementRecord& record) -> PropertyValue { return record.top; },
     [](const FormWindow& window, int element) -> PropertyValue {
         return geometryOf(window, element).y();
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         changeGeometry(window, element, value, [](QRect& rect, int top) { rect.moveTop(top); });
     }},
    {property::width, [](const ElementRecord& record) -> PropertyValue { return record.width; },
     [](const FormWindow& window, int element) -> PropertyValue {
         return geometryOf(window, element).width();
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         changeGeometry(window, element, value,
                        [](QRect& rect, int width) { rect.setWidth(std::max(0, width)); });
     }},
    {property::height, [](const ElementRecord& record) -> PropertyValue { return record.height; },
     [](const FormWindow& window, int element) -> PropertyValue {
         return geometryOf(window, element).height();
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         changeGeometry(window, element, value,
                        [](QRect& rect, int height) { rect.setHeight(std::max(0, height)); });
     }},
    {property::tag, [](const ElementRecord& record) -> PropertyValue { return record.tag; },
     [](const FormWindow& window, int element) -> PropertyValue {
         return window.element(element).tag;
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         window.element(element).tag = textOf(value);
     }},
    {property::visible, [](const ElementRecord& record) { return flag(record.visible); },
     [](const FormWindow& window, int element) {
         return flag(window.element(element).visibleFlag);
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         window.element(element).visibleFlag = integerOf(value) != 0;
         applyVisibility(window.elements(), element);
     }},
    {property::disabled, [](const ElementRecord& record) { return flag(record.disabled); },
     [](const FormWindow& window, int element) {
         return flag(window.element(element).disabledFlag);
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         ElementInstance& instance = window.element(element);
         instance.disabledFlag = integerOf(value) != 0;
         instance.widget->setEnabled(!instance.disabledFlag);
     }},
    {property::cursor, [](const ElementRecord& record) -> PropertyValue { return record.cursor; },
     [](const FormWindow& window, int element) -> PropertyValue {
         return window.element(element).cursor;
     },
     [](FormWindow& window, int element, const PropertyValue& value) {
         window.element(element).cursor = integerOf(value);
     }},
};

} // namespace

const WindowProperty* findWindowProperty(int number) {
    return propertyByNumber<WindowProperty>(windowProperties, number);
}

const ElementProperty* findElementProperty(int number) {
    return propertyByNumber<ElementProperty>(elementProperties, number);
}

} // namespace korvanta
