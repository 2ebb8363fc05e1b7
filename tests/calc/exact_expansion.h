#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace korvanta::testing {

// The exact decimal expansion of a finite, nonzero magnitude, as the C library prints it with
// enough digits: d1 d2 d3 ... and the power of ten of d1.
struct Expansion {
    std::string digits;
    int exponent;
};

inline Expansion exactExpansion(double value) {
    static char text[1200];
    std::snprintf(text, sizeof text, "%.800e", std::fabs(value));
    const std::string printed = text;
    const auto e = printed.find('e');
    return {printed.substr(0, 1) + printed.substr(2, e - 2), std::stoi(printed.substr(e + 1))};
}

} // namespace korvanta::testing
