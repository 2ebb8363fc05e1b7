#pragma once

#include "toolkit/property_value.h"
#include "toolkit/window_definition.h"

namespace korvanta {

class FormWindow;

// A property every window has, 0 to 7: the value its definition gives while the window is not
// open, and how it is read from and written to an open window. A property without a write keeps
// its value: a write is dropped.
struct WindowProperty {
    int number = 0;
    PropertyValue (*defined)(const WindowRecord& record) = nullptr;
    PropertyValue (*read)(const FormWindow& window) = nullptr;
    void (*write)(FormWindow& window, const PropertyValue& value) = nullptr;
};

// A property every element has, 0 to 7, likewise; the element is its index in the window.
struct ElementProperty {
    int number = 0;
    PropertyValue (*defined)(const ElementRecord& record) = nullptr;
    PropertyValue (*read)(const FormWindow& window, int element) = nullptr;
    void (*write)(FormWindow& window, int element, const PropertyValue& value) = nullptr;
};

// The common property of that number; none above 7.
const WindowProperty* findWindowProperty(int number);
const ElementProperty* findElementProperty(int number);

} // namespace korvanta
