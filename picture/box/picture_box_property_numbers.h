#pragma once

namespace korvanta::property {

// The picture box's own properties.
inline constexpr int border = 8, backgroundColor = 9, picture = 10, displayMode = 11,
                     playAnimation = 12, dataSource = 13, dataColumn = 14;

} // namespace korvanta::property
