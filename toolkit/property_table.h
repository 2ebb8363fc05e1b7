#pragma once

#include <algorithm>
#include <span>

namespace korvanta {

// The entry of a table of properties that has that number; none when no entry has it.
template <typename Property>
const Property* propertyByNumber(std::span<const Property> properties, int number) {
    const auto found =
        std::find_if(properties.begin(), properties.end(),
                     [number](const Property& held) { return held.number == number; });
    return found == properties.end() ? nullptr : &*found;
}

} // namespace korvanta
