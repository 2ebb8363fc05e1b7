#include "tools/palette_mapping.h"

#include <limits>
#include <unordered_map>

namespace korvanta::tools {

namespace {

int channel(std::uint32_t colour, int shift) {
    return int((colour >> shift) & 0xFF);
}

std::uint32_t blendWithWhite(std::uint32_t colour, double weight) {
    std::uint32_t result = 0;
    for (int shift : {16, 8, 0}) {
        const double value = 255.0 + (channel(colour, shift) - 255.0) * weight;
        result |= std::uint32_t(value + 0.5) << shift;
    }
    return result;
}

std::uint8_t nearestEntry(std::uint32_t colour, const std::vector<std::uint32_t>& palette) {
    long bestDistance = std::numeric_limits<long>::max();
    std::size_t best = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long red = channel(colour, 16) - channel(palette[i], 16);
        const long green = channel(colour, 8) - channel(palette[i], 8);
        const long blue = channel(colour, 0) - channel(palette[i], 0);
        const long distance = 3 * red * red + 4 * green * green + 2 * blue * blue;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return std::uint8_t(best);
}

} // namespace

std::vector<std::uint32_t> paletteFromRamps(const std::vector<ColourRamp>& ramps) {
    std::vector<std::uint32_t> palette{0xFFFFFF};
    for (const ColourRamp& ramp : ramps) {
        for (int step = 1; step <= ramp.steps; ++step) {
            palette.push_back(blendWithWhite(ramp.colour, double(step) / ramp.steps));
        }
    }
    return palette;
}

IndexedImage mapToPalette(const RgbImage& image, const std::vector<std::uint32_t>& palette) {
    IndexedImage indexed{image.width, image.height, {}, palette};
    indexed.indices.reserve(std::size_t(image.width) * std::size_t(image.height));
    std::unordered_map<std::uint32_t, std::uint8_t> known;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
        const std::uint32_t colour = std::uint32_t(image.rgb[i]) << 16 |
                                     std::uint32_t(image.rgb[i + 1]) << 8 | image.rgb[i + 2];
        auto found = known.find(colour);
        if (found == known.end()) {
            found = known.emplace(colour, nearestEntry(colour, palette)).first;
        }
        indexed.indices.push_back(found->second);
    }
    return indexed;
}

} // namespace korvanta::tools
