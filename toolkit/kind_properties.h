#pragma once

#include "toolkit/property_value.h"
#include "toolkit/toolkit.h"

#include <span>

class QWidget;

namespace korvanta {

// One property of an element kind, from 8 on: its number and how it is read from and written to
// the element's widget.
struct KindProperty {
    int number = 0;
    PropertyValue (*read)(const QWidget& widget) = nullptr;
    void (*write)(QWidget& widget, const PropertyValue& value) = nullptr;
};

// The property of that number of an element kind; none when the kind has no such property.
const KindProperty* findKindProperty(ElementKind kind, int number);

} // namespace korvanta
