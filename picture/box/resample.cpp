#include "picture/box/resample.h"

#include <algorithm>
#include <vector>

namespace korvanta {

namespace {

// Weights are fixed-point fractions of weightOne; the weights of one target pixel sum to it.
constexpr int weightBits = 12;
constexpr std::uint32_t weightOne = 1u << weightBits;
// Between the two passes a channel keeps 8 bits of fraction so that rounding happens once.
constexpr int intermediateShift = weightBits - 8;

// For each target index of a region along one axis, the source indexes it reads and their weights.
struct AxisTaps {
    int sourceBegin = 0;    // the first source index any tap reads
    int sourceEnd = 0;      // one past the last
    std::vector<int> first; // first source index of each target index, from sourceBegin
    std::vector<int> count;
    std::vector<std::uint16_t> weights; // all taps, target index after target index
};

// Target pixel i covers [i*S, (i+1)*S) and source pixel j covers [j*T, (j+1)*T) on a common
// scale, S and T being the source and target sizes; each source pixel weighs by its overlap.
AxisTaps areaAverageTaps(int sourceSize, int targetSize, int begin, int end) {
    const std::int64_t s = sourceSize;
    const std::int64_t t = targetSize;
    AxisTaps taps;
    taps.sourceBegin = int(begin * s / t);
    taps.sourceEnd = int((end * s - 1) / t) + 1;
    for (std::int64_t i = begin; i < end; ++i) {
        const std::int64_t start = i * s;
        const std::int64_t stop = (i + 1) * s;
        const std::int64_t firstSource = start / t;
        const std::int64_t lastSource = (stop - 1) / t;
        taps.first.push_back(int(firstSource) - taps.sourceBegin);
        taps.count.push_back(int(lastSource - firstSource + 1));
        std::uint32_t used = 0;
        for (std::int64_t j = firstSource; j <= lastSource; ++j) {
            const std::int64_t overlap = std::min(stop, (j + 1) * t) - std::max(start, j * t);
            // Rounding down all but the last weight keeps the last one from going negative.
            const std::uint32_t weight =
                j == lastSource ? weightOne - used : std::uint32_t(overlap * weightOne / s);
            used += weight;
            taps.weights.push_back(std::uint16_t(weight));
        }
    }
    return taps;
}

// Each target pixel takes the source pixel under its centre.
AxisTaps pixelSelectionTaps(int sourceSize, int targetSize, int begin, int end) {
    const std::int64_t s = sourceSize;
    const std::int64_t t = targetSize;
    auto sourceOf = [&](std::int64_t i) {
        return int(std::min<std::int64_t>((2 * i + 1) * s / (2 * t), s - 1));
    };
    AxisTaps taps;
    taps.sourceBegin = sourceOf(begin);
    taps.sourceEnd = sourceOf(end - 1) + 1;
    for (std::int64_t i = begin; i < end; ++i) {
        taps.first.push_back(sourceOf(i) - taps.sourceBegin);
        taps.count.push_back(1);
        taps.weights.push_back(std::uint16_t(weightOne));
    }
    return taps;
}

AxisTaps axisTaps(Resampling resampling, int sourceSize, int targetSize, int begin, int end) {
    return resampling == Resampling::AreaAverage
               ? areaAverageTaps(sourceSize, targetSize, begin, end)
               : pixelSelectionTaps(sourceSize, targetSize, begin, end);
}

int minimumBytesPerRow(const Picture& picture) {
    switch (picture.layout) {
    case PixelLayout::Rgb24:
        return picture.width * 3;
    case PixelLayout::Indexed8:
        return picture.width;
    case PixelLayout::Mono1:
        return (picture.width + 7) / 8;
    case PixelLayout::Rgba32:
        return picture.width * 4;
    }
    return 0;
}

void putRgb(std::uint8_t* out, std::uint32_t rgb) {
    out[0] = std::uint8_t(rgb >> 16);
    out[1] = std::uint8_t(rgb >> 8);
    out[2] = std::uint8_t(rgb);
}

std::uint8_t premultiplied(std::uint8_t channel, std::uint8_t alpha) {
    return std::uint8_t((unsigned(channel) * alpha + 127) / 255);
}

// Columns [begin, begin + width) of source row y, as 3 (red, green, blue) or 4 (premultiplied
// red, green, blue, alpha) bytes a pixel. 24-bit rows are read in place; others are expanded.
const std::uint8_t* sourceRow(const Picture& picture, int y, int begin, int width,
                              std::vector<std::uint8_t>& expanded) {
    const std::uint8_t* row = picture.pixels.data() + std::size_t(y) * picture.bytesPerRow;
    switch (picture.layout) {
    case PixelLayout::Rgb24:
        return row + std::size_t(begin) * 3;
    case PixelLayout::Indexed8:
        for (int x = 0; x < width; ++x) {
            putRgb(&expanded[std::size_t(x) * 3], picture.palette[row[begin + x]]);
        }
        break;
    case PixelLayout::Mono1:
        for (int x = 0; x < width; ++x) {
            const int column = begin + x;
            const int bit = (row[column / 8] >> (7 - column % 8)) & 1;
            putRgb(&expanded[std::size_t(x) * 3], picture.palette[bit]);
        }
        break;
    case PixelLayout::Rgba32:
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = row + std::size_t(begin + x) * 4;
            std::uint8_t* out = &expanded[std::size_t(x) * 4];
            out[0] = premultiplied(pixel[0], pixel[3]);
            out[1] = premultiplied(pixel[1], pixel[3]);
            out[2] = premultiplied(pixel[2], pixel[3]);
            out[3] = pixel[3];
        }
        break;
    }
    return expanded.data();
}

template <int Channels> std::uint32_t packPixel(const std::uint32_t (&sums)[Channels]) {
    constexpr int shift = 2 * weightBits - intermediateShift;
    constexpr std::uint32_t half = 1u << (shift - 1);
    const std::uint32_t red = (sums[0] + half) >> shift;
    const std::uint32_t green = (sums[1] + half) >> shift;
    const std::uint32_t blue = (sums[2] + half) >> shift;
    const std::uint32_t alpha = Channels == 4 ? (sums[Channels - 1] + half) >> shift : 0xFF;
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Vertical pass first, over whole source rows, then the horizontal pass over the averaged row.
template <int Channels>
void resampleChannels(const Picture& picture, const AxisTaps& columns, const AxisTaps& rows,
                      std::uint32_t* out, std::ptrdiff_t outStride) {
    const int sourceWidth = columns.sourceEnd - columns.sourceBegin;
    const std::size_t rowValues = std::size_t(sourceWidth) * Channels;
    std::vector<std::uint32_t> columnSums(rowValues);
    std::vector<std::uint16_t> averagedRow(rowValues);
    std::vector<std::uint8_t> expanded(picture.layout == PixelLayout::Rgb24 ? 0 : rowValues);

    std::size_t rowWeight = 0;
    for (std::size_t targetRow = 0; targetRow < rows.first.size(); ++targetRow) {
        std::fill(columnSums.begin(), columnSums.end(), 0u);
        for (int tap = 0; tap < rows.count[targetRow]; ++tap) {
            const int y = rows.sourceBegin + rows.first[targetRow] + tap;
            const std::uint32_t weight = rows.weights[rowWeight++];
            const std::uint8_t* source =
                sourceRow(picture, y, columns.sourceBegin, sourceWidth, expanded);
            for (std::size_t value = 0; value < rowValues; ++value) {
                columnSums[value] += weight * source[value];
            }
        }
        for (std::size_t value = 0; value < rowValues; ++value) {
            averagedRow[value] = std::uint16_t(
                (columnSums[value] + (1u << (intermediateShift - 1))) >> intermediateShift);
        }

        std::uint32_t* target = out + std::ptrdiff_t(targetRow) * outStride;
        std::size_t columnWeight = 0;
        for (std::size_t targetColumn = 0; targetColumn < columns.first.size(); ++targetColumn) {
            const std::uint16_t* source =
                &averagedRow[std::size_t(columns.first[targetColumn]) * Channels];
            std::uint32_t sums[Channels] = {};
            for (int tap = 0; tap < columns.count[targetColumn]; ++tap) {
                const std::uint32_t weight = columns.weights[columnWeight++];
                for (int channel = 0; channel < Channels; ++channel) {
                    sums[channel] += weight * source[tap * Channels + channel];
                }
            }
            target[targetColumn] = packPixel<Channels>(sums);
        }
    }
}

} // namespace

bool hasCompletePixels(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.bytesPerRow < minimumBytesPerRow(picture)) {
        return false;
    }
    return picture.pixels.size() / std::size_t(picture.bytesPerRow) >= std::size_t(picture.height);
}

bool hasAlphaChannel(const Picture& picture) {
    return picture.layout == PixelLayout::Rgba32;
}

void resamplePicture(const Picture& picture, int targetWidth, int targetHeight, TargetRegion region,
                     Resampling resampling, std::uint32_t* out, std::ptrdiff_t outStride) {
    const bool regionInside = region.x >= 0 && region.y >= 0 && region.width > 0 &&
                              region.height > 0 && region.x + region.width <= targetWidth &&
                              region.y + region.height <= targetHeight;
    if (!regionInside || !hasCompletePixels(picture)) {
        return;
    }
    const AxisTaps columns =
        axisTaps(resampling, picture.width, targetWidth, region.x, region.x + region.width);
    const AxisTaps rows =
        axisTaps(resampling, picture.height, targetHeight, region.y, region.y + region.height);
    if (hasAlphaChannel(picture)) {
        resampleChannels<4>(picture, columns, rows, out, outStride);
    } else {
        resampleChannels<3>(picture, columns, rows, out, outStride);
    }
}

} // namespace korvanta
