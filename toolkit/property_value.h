#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace korvanta {

// A property value: an integer, a GBK text, or the bytes of a picture file (ByteBlock).
using PropertyValue = std::variant<std::int32_t, std::string, std::vector<std::uint8_t>>;

// A value of another type reads as 0 or as the empty text.
inline std::int32_t integerOf(const PropertyValue& value) {
    const auto* number = std::get_if<std::int32_t>(&value);
    return number != nullptr ? *number : 0;
}

inline std::string textOf(const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
}

} // namespace korvanta
