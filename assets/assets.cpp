#include "assets/assets.h"

#include <array>

// Defined by the embedded assembly: each asset's stored form and its length.
extern "C" {
extern const std::uint8_t korvanta_asset_diagram0[];
extern const std::uint32_t korvanta_asset_diagram0_size;
extern const std::uint8_t korvanta_asset_diagram1[];
extern const std::uint32_t korvanta_asset_diagram1_size;
extern const std::uint8_t korvanta_asset_diagram2[];
extern const std::uint32_t korvanta_asset_diagram2_size;
extern const std::uint8_t korvanta_asset_diagram3[];
extern const std::uint32_t korvanta_asset_diagram3_size;
extern const std::uint8_t korvanta_asset_diagram4[];
extern const std::uint32_t korvanta_asset_diagram4_size;
extern const std::uint8_t korvanta_asset_diagram5[];
extern const std::uint32_t korvanta_asset_diagram5_size;
extern const std::uint8_t korvanta_asset_banner[];
extern const std::uint32_t korvanta_asset_banner_size;
extern const std::uint8_t korvanta_asset_program_icon[];
extern const std::uint32_t korvanta_asset_program_icon_size;
}

namespace korvanta::assets {

std::span<const std::uint8_t> diagramPictureStored(int index) {
    const std::array<std::span<const std::uint8_t>, 6> pictures = {{
        {korvanta_asset_diagram0, korvanta_asset_diagram0_size},
        {korvanta_asset_diagram1, korvanta_asset_diagram1_size},
        {korvanta_asset_diagram2, korvanta_asset_diagram2_size},
        {korvanta_asset_diagram3, korvanta_asset_diagram3_size},
        {korvanta_asset_diagram4, korvanta_asset_diagram4_size},
        {korvanta_asset_diagram5, korvanta_asset_diagram5_size},
    }};
    if (index < 0 || index >= int(pictures.size())) {
        return {};
    }
    return pictures[std::size_t(index)];
}

std::span<const std::uint8_t> bannerStored() {
    return {korvanta_asset_banner, korvanta_asset_banner_size};
}

std::span<const std::uint8_t> programIconStored() {
    return {korvanta_asset_program_icon, korvanta_asset_program_icon_size};
}

} // namespace korvanta::assets
