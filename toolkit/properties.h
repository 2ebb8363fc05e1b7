#pragma once

#include "toolkit/property_value.h"

#include <string_view>

namespace korvanta {

// A property of an element, or of a window, by number. An empty element name, or the window's
// own name, addresses the window itself. A window that is not open gives what its definition
// holds; an unknown window or element is a fatal error.
PropertyValue readProperty(std::string_view window, std::string_view element, int property);
void writeProperty(std::string_view window, std::string_view element, int property,
                   const PropertyValue& value);

} // namespace korvanta
