/*
 * Times the reduction of a 1600 x 1200 line diagram to a viewer box, from the resampler alone,
 * through painting into an image, up to the repaint of a whole PictureBox, with Qt's smooth
 * scaling for comparison. One line pattern feeds the builders of the 24-bit picture, the other
 * pixel layouts and the bitmap file, so the benchmarks all reduce the same drawing. Pictures and
 * target surfaces are prepared before the timed loops, and DoNotOptimize keeps the results from
 * being discarded. The QApplication in main must exist before the benchmarks run, since one of
 * them creates a widget.
 */
#include "picture/box/picture_box.h"
#include "picture/box/picture_painter.h"
#include "picture/box/placement.h"
#include "picture/pixel_store.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

// Height is what limits the fit into the 896 x 560 box: 560 / 1200 of 1600 is 746.67, cut to the
// 746 x 560 written out in the benchmarks below. Those numbers must follow any change here.
constexpr int pictureWidth = 1600, pictureHeight = 1200;
constexpr int boxWidth = 896, boxHeight = 560;

// Vertical lines at x = 25, 75, 125 and so on, horizontal ones at y = 20, 60, 100 and so on, and a
// diagonal. One drawn pixel covers about 2.14 source pixels each way, so the lines are thinner
// than the area being averaged.
bool onThinLine(int x, int y) {
    return x % 50 == 25 || y % 40 == 20 || x == y;
}

// A diagram of one-pixel lines, laid out as the decoder makes 24-bit pictures.
Picture lineDiagram() {
    Picture picture;
    picture.format = PictureFormat::Jpeg;
    picture.width = pictureWidth;
    picture.height = pictureHeight;
    picture.bytesPerRow = pictureWidth * 3;
    picture.pixels.assign(std::size_t(picture.bytesPerRow) * pictureHeight, 0xFF);
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            if (onThinLine(x, y)) {
                std::fill_n(&picture.pixels[std::size_t(y) * picture.bytesPerRow + x * 3], 3, 0);
            }
        }
    }
    return picture;
}

// Builds an uncompressed 24-bit bitmap by hand: 14 bytes of file header, 40 of info header, then
// the rows. Bitmap rows must be a multiple of 4 bytes; 1600 * 3 = 4800 is one already, so no
// padding is written, but another width might need it.
std::vector<std::uint8_t> lineDiagramBmp() {
    const int rowBytes = pictureWidth * 3;
    std::vector<std::uint8_t> bytes(54 + std::size_t(rowBytes) * pictureHeight, 0xFF);
    // Six little-endian fields filling bytes 2 to 25: file size (left at 0), reserved, offset of
    // the pixels, size of the info header, width and height.
    const std::uint32_t header[] = {0, 0, 54, 40, pictureWidth, pictureHeight};
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (int field = 0; field < 6; ++field) {
        for (int byte = 0; byte < 4; ++byte) {
            bytes[2 + field * 4 + byte] = std::uint8_t(header[field] >> (8 * byte));
        }
    }
    // Bytes 26 to 33: one plane, 24 bits per pixel, no compression.
    const std::uint8_t planesAndDepth[] = {1, 0, 24, 0, 0, 0, 0, 0};
    std::copy(std::begin(planesAndDepth), std::end(planesAndDepth), bytes.begin() + 26);
    // The vector was filled with 0xFF for white paper, so the remaining header fields have to be
    // cleared.
    std::fill(bytes.begin() + 34, bytes.begin() + 54, 0);
    for (int y = 0; y < pictureHeight; ++y) {
        // A positive height means the rows are stored bottom up, so y = 0 goes to the last row of
        // the file.
        std::uint8_t* row = &bytes[54 + std::size_t(pictureHeight - 1 - y) * rowBytes];
        for (int x = 0; x < pictureWidth; ++x) {
            if (onThinLine(x, y)) {
                std::fill_n(row + x * 3, 3, 0);
            }
        }
    }
    return bytes;
}

// What a repaint of the viewer's box does: background fill, then the reduced picture.
void BM_PaintReducedIntoBox(benchmark::State& state) {
    const Picture picture = lineDiagram();
    QImage surface(boxWidth, boxHeight, QImage::Format_RGB32);
    // Worked out before the loop, so the timing covers the painting but not the placement.
    const PlacementRect placed =
        placePicture(DisplayMode::FitCentre, boxWidth, boxHeight, pictureWidth, pictureHeight);
    const QRect target(placed.x, placed.y, placed.width, placed.height);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.fillRect(surface.rect(), QColor(240, 240, 240));
        paintPicture(painter, picture, target, surface.rect(), 1.0, Resampling::AreaAverage);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_PaintReducedIntoBox)->Unit(benchmark::kMillisecond);

// The same picture at twice the device pixels: 1492 x 1120.
void BM_PaintReducedIntoBoxAtScale2(benchmark::State& state) {
    const Picture picture = lineDiagram();
    QImage surface(boxWidth * 2, boxHeight * 2, QImage::Format_RGB32);
    surface.setDevicePixelRatio(2.0);
    // In logical units: (896 - 746) / 2 = 75 centres the picture, and the surface's pixel ratio of
    // 2 doubles the rectangle to device pixels.
    const QRect target(75, 0, 746, 560);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.fillRect(QRect(0, 0, boxWidth, boxHeight), QColor(240, 240, 240));
        paintPicture(painter, picture, target, QRect(0, 0, boxWidth, boxHeight), 2.0,
                     Resampling::AreaAverage);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_PaintReducedIntoBoxAtScale2)->Unit(benchmark::kMillisecond);

// The reduction alone, into a buffer of the drawn size, as Qt's call below makes one.
void BM_ReduceOnly(benchmark::State& state) {
    const Picture picture = lineDiagram();
    // Allocated once outside the loop, so no allocation is timed here, whereas Qt's scaled() below
    // makes a new image on every pass.
    std::vector<std::uint32_t> reduced(std::size_t(746) * 560);
    for (auto _ : state) {
        resamplePicture(picture, 746, 560, {0, 0, 746, 560}, Resampling::AreaAverage,
                        reduced.data(), 746);
        benchmark::DoNotOptimize(reduced.data());
    }
}
BENCHMARK(BM_ReduceOnly)->Unit(benchmark::kMillisecond);

// The diagram as the decoders of other kinds lay it out: black lines on white, opaque.
Picture lineDiagramAs(PixelLayout layout) {
    Picture picture;
    allocatePixels(picture, pictureWidth, pictureHeight, layout, DecodeLimits{});
    // White at 0 and black at 1 let the result of onThinLine be stored directly as the pixel's
    // index in both palette layouts.
    picture.palette[0] = 0xFFFFFF;
    picture.palette[1] = 0x000000;
    for (int y = 0; y < pictureHeight; ++y) {
        std::uint8_t* row = &picture.pixels[std::size_t(y) * picture.bytesPerRow];
        for (int x = 0; x < pictureWidth; ++x) {
            const bool line = onThinLine(x, y);
            if (layout == PixelLayout::Indexed8) {
                row[x] = line;
            } else if (layout == PixelLayout::Mono1) {
                // The leftmost pixel is the highest bit: x = 10 goes to byte 1, bit 5. The OR can
                // set bits but not clear them, so it relies on the rows starting out as zeros.
                row[x / 8] = std::uint8_t(row[x / 8] | line << (7 - x % 8));
            } else {
                std::fill_n(row + x * 4, 3, line ? 0x00 : 0xFF);
                row[x * 4 + 3] = 0xFF;
            }
        }
    }
    return picture;
}

// The reduction alone of a palette or transparent picture, which is expanded row by row first.
void BM_ReduceOnlyExpanded(benchmark::State& state, PixelLayout layout) {
    const Picture picture = lineDiagramAs(layout);
    std::vector<std::uint32_t> reduced(std::size_t(746) * 560);
    for (auto _ : state) {
        resamplePicture(picture, 746, 560, {0, 0, 746, 560}, Resampling::AreaAverage,
                        reduced.data(), 746);
        benchmark::DoNotOptimize(reduced.data());
    }
}
BENCHMARK_CAPTURE(BM_ReduceOnlyExpanded, indexed8, PixelLayout::Indexed8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReduceOnlyExpanded, mono1, PixelLayout::Mono1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReduceOnlyExpanded, rgba32, PixelLayout::Rgba32)
    ->Unit(benchmark::kMillisecond);

// The reference: Qt's own smooth reduction of the same 24-bit picture.
void BM_QtSmoothScaled(benchmark::State& state) {
    const Picture picture = lineDiagram();
    // This QImage uses the picture's buffer without copying it, so the picture must outlive it.
    const QImage image(picture.pixels.data(), pictureWidth, pictureHeight, picture.bytesPerRow,
                       QImage::Format_RGB888);
    for (auto _ : state) {
        QImage reduced = image.scaled(746, 560, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(reduced.constBits());
    }
}
BENCHMARK(BM_QtSmoothScaled)->Unit(benchmark::kMillisecond);

// A whole repaint of the box widget holding the decoded picture.
void BM_RepaintViewerBox(benchmark::State& state) {
    const PictureBoxDefinition definition{.displayMode = int(DisplayMode::FitCentre),
                                          .picture = lineDiagramBmp()};
    PictureBox box(definition, QRect(0, 0, boxWidth, boxHeight), nullptr);
    // An undecoded bitmap would leave an empty box, and the loop would time little more than its
    // background.
    if (!box.holdsPicture()) {
        state.SkipWithError("the bitmap did not decode");
        return;
    }
    QImage surface(boxWidth, boxHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // Draws the widget into the image without showing it on a screen.
        box.render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
    }
    // What the box keeps between repaints: its copy of the file and the decoded pixels.
    state.counters["storedBytes"] = double(box.picture().size());
    // Capacity rather than size, so that spare memory held by the vector counts too. The next
    // counter, 1600 * 1200 * 3 = 5,760,000, is the figure to compare it with.
    state.counters["pixelBytes"] = double(box.shownPicture()->pixels.capacity());
    state.counters["widthHeight3"] = double(pictureWidth) * pictureHeight * 3;
}
BENCHMARK(BM_RepaintViewerBox)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta

int main(int argc, char** argv) {
    // Must come before the QApplication, which reads the variable when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
