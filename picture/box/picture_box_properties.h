#pragma once

#include "picture/box/picture_box_property_numbers.h"
#include "toolkit/kind_properties.h"

#include <span>

namespace korvanta {

// How the picture box's own properties are read and written.
std::span<const KindProperty> pictureBoxProperties();

} // namespace korvanta
