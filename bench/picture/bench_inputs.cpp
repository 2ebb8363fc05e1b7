#include "bench/picture/bench_inputs.h"

#include "tests/support/picture_builders.h"

#include <algorithm>
#include <random>

namespace korvanta::bench {

namespace {
// A grey drawing: 255 paper, darker ink, with soft edges as a scan would have.
class Sheet {
  public:
    Sheet(int width, int height)
        : width_(width), height_(height), grey_(std::size_t(width) * height, 255) {}

    void ink(int x, int y, std::uint8_t value) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            std::uint8_t& pixel = grey_[std::size_t(y) * width_ + x];
            pixel = std::min(pixel, value);
        }
    }

    void line(int x0, int y0, int x1, int y1) {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + (x1 - x0) * i / std::max(1, steps);
            const int y = y0 + (y1 - y0) * i / std::max(1, steps);
            ink(x, y, 0);
            ink(x + 1, y, 150);
            ink(x, y + 1, 150);
        }
    }

    void box(int x, int y, int w, int h) {
        line(x, y, x + w, y);
        line(x, y + h, x + w, y + h);
        line(x, y, x, y + h);
        line(x + w, y, x + w, y + h);
    }

    // Lettering: rows of 5 x 7 glyphs of random strokes.
    void text(int x, int y, int characters, std::mt19937& random) {
        for (int c = 0; c < characters; ++c) {
            const std::uint32_t glyph = random();
            for (int bit = 0; bit < 32; ++bit) {
                if ((glyph >> bit) & 1) {
                    ink(x + c * 7 + bit % 5, y + bit / 5, 40);
                }
            }
        }
    }

    const std::vector<std::uint8_t>& grey() const { return grey_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> grey_;
};

std::vector<std::uint8_t> drawDiagram(int width, int height) {
    std::mt19937 random(1234);
    Sheet sheet(width, height);
    const int scale = std::max(1, std::min(width, height) / 40);
    for (int i = 0; i < 12 + width * height / 6000; ++i) {
        const int x = int(random() % unsigned(width));
        const int y = int(random() % unsigned(height));
        const int length = int(random() % unsigned(width / 3 + 1));
        if (i % 2 == 0) {
            sheet.line(x, y, std::min(width - 1, x + length), y);
        } else {
            sheet.line(x, y, x, std::min(height - 1, y + length / 2));
        }
        if (i % 3 == 0) {
            sheet.box(x, y, 2 * scale + int(random() % 20), scale + int(random() % 12));
        }
        if (i % 4 == 0) {
            sheet.text(x + 4, y + 4, 3 + int(random() % 8), random);
        }
    }
    return sheet.grey();
}

// Blue wires and dark red lettering on the grey drawing.
std::vector<std::uint8_t> tinted(const std::vector<std::uint8_t>& grey) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(grey.size() * 3);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        const std::uint8_t g = grey[i];
        const bool lettering = g > 30 && g < 60;
        rgb.push_back(lettering ? std::uint8_t(g + 120) : g);
        rgb.push_back(g);
        rgb.push_back(lettering ? g : std::uint8_t(std::min(255, g + 60)));
    }
    return rgb;
}
} // namespace

Bytes diagramJpeg420(int width, int height) {
    return builders::encodeJpeg(
        builders::JpegSettings(width, height, 3, tinted(drawDiagram(width, height)), 85));
}

Bytes diagramJpeg444(int width, int height, int restartInterval) {
    return builders::encodeJpeg(builders::JpegSettings(
        width, height, 3, tinted(drawDiagram(width, height)), 85, true, restartInterval));
}

Bytes diagramBmp8(int width, int height) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < 256; ++i) {
        palette.push_back(std::uint32_t(i) << 16 | std::uint32_t(i) << 8 |
                          std::uint32_t(std::min(255, i + 20)));
    }
    const std::vector<std::uint8_t> grey = drawDiagram(width, height);
    return builders::makeBmp(
        builders::BmpLayout(width, height, 8, palette, {grey.begin(), grey.end()}));
}

Bytes bannerBmp24(int width, int height) {
    const std::vector<std::uint8_t> grey = drawDiagram(width, height);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t g = grey[std::size_t(y) * width + x];
            const std::uint32_t red = (x * 255 / width) * g / 255;
            const std::uint32_t blue = (y * 255 / height) * g / 255;
            pixels.push_back(red << 16 | g << 8 | blue);
        }
    }
    return builders::makeBmp(builders::BmpLayout(width, height, 24, {}, pixels));
}

Bytes diagramGif(int width, int height) {
    builders::GifWriter::Image image;
    image.width = width;
    image.height = height;
    image.indexes = drawDiagram(width, height);
    // A scan's noise on the paper, so the codes are not all long runs.
    std::mt19937 random(99);
    for (std::uint8_t& index : image.indexes) {
        if (random() % 5 == 0) {
            index = std::uint8_t(index - random() % 4 * (index > 4 ? 1 : 0));
        }
    }
    return builders::GifWriter()
        .header(width, height, 256)
        .graphicControl(0, false, 0, 0)
        .image(image)
        .trailer()
        .bytes();
}

} // namespace korvanta::bench
