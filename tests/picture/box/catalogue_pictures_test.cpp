#include "assets/assets.h"
#include "picture/box/picture_box.h"
#include "picture/box/picture_image.h"
#include "picture/box/resample.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace korvanta {
namespace {

struct CataloguePlacement {
    int index;
    QRect drawn;
};

// Where each built-in diagram lands in the viewer's 896 x 560 box.
const CataloguePlacement placements[] = {
    {0, {0, 62, 896, 435}},    {1, {105, 64, 685, 432}}, {2, {75, 0, 746, 560}},
    {3, {292, 168, 311, 224}}, {4, {0, 3, 896, 553}},    {5, {149, 153, 598, 254}},
};

// The picture as it must appear in its rectangle: its own pixels at equal size, else reduced.
QImage expectedImage(const Picture& picture, const QSize& size) {
    if (size == QSize(picture.width, picture.height)) {
        return imageOverPicture(picture).convertToFormat(QImage::Format_RGB32);
    }
    QImage reduced(size, QImage::Format_RGB32);
    resamplePicture(picture, size.width(), size.height(), {0, 0, size.width(), size.height()},
                    Resampling::AreaAverage, reinterpret_cast<std::uint32_t*>(reduced.bits()),
                    reduced.bytesPerLine() / 4);
    return reduced;
}

int pixelsOutsideThatDifferFrom(const QImage& image, const QRect& drawn, QRgb colour) {
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!drawn.contains(x, y) && image.pixel(x, y) != colour) {
                ++differing;
            }
        }
    }
    return differing;
}

void PrintTo(const CataloguePlacement& placement, std::ostream* out) {
    *out << "picture " << placement.index;
}

// The rectangle in device pixels, where each logical pixel may be several.
QRect inDevicePixels(const QRect& logical, qreal ratio) {
    return QRect(QPoint(int(logical.x() * ratio), int(logical.y() * ratio)),
                 QSize(int(logical.width() * ratio), int(logical.height() * ratio)));
}

// The viewer's box showing one built-in diagram.
class CatalogueViewer {
  public:
    explicit CatalogueViewer(int index) : box_(viewerBox(), QRect(0, 0, 896, 560), nullptr) {
        box_.setPicture(byteBlockFromStored(assets::diagramPictureStored(index)));
    }
    PictureBox& box() { return box_; }
    QImage grab() { return box_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  private:
    static PictureBoxDefinition viewerBox() { return {.displayMode = int(DisplayMode::FitCentre)}; }

    PictureBox box_;
};

class CataloguePictureTest : public testing::TestWithParam<CataloguePlacement> {};

TEST_P(CataloguePictureTest, LandsOnItsRectangleInTheViewer) {
    const CataloguePlacement& placement = GetParam();
    CatalogueViewer viewer(placement.index);
    PictureBox& box = viewer.box();
    ASSERT_TRUE(box.holdsPicture());
    EXPECT_FALSE(box.isAnimating());

    const QImage grabbed = viewer.grab();
    const QRect drawn = inDevicePixels(placement.drawn, box.devicePixelRatioF());
    const QRgb face = box.palette().color(QPalette::Button).rgb();
    EXPECT_EQ(grabbed.copy(drawn), expectedImage(*box.shownPicture(), drawn.size()));
    EXPECT_EQ(pixelsOutsideThatDifferFrom(grabbed, drawn, face), 0);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, CataloguePictureTest, testing::ValuesIn(placements),
                         [](const testing::TestParamInfo<CataloguePlacement>& info) {
                             return "picture" + std::to_string(info.param.index);
                         });

// The largest difference of any red, green or blue value between two images of one size.
int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// An averaged reduction stays within a few values of Qt's smooth scaling, which averages the same
// areas with its own rounding; selecting pixels or sampling one pixel off breaks the thin lines of
// the diagrams by more than a hundred.
constexpr int averagingTolerance = 8;

class CatalogueReductionTest : public testing::TestWithParam<CataloguePlacement> {};

TEST_P(CatalogueReductionTest, AveragesLikeSmoothScaling) {
    const CataloguePlacement& placement = GetParam();
    CatalogueViewer viewer(placement.index);
    const Picture& picture = *viewer.box().shownPicture();
    const QRect drawn = inDevicePixels(placement.drawn, viewer.box().devicePixelRatioF());
    if (drawn.width() >= picture.width || drawn.height() >= picture.height) {
        GTEST_SKIP() << "drawn " << drawn.width() << " x " << drawn.height()
                     << " device pixels, not smaller than the picture";
    }
    const QImage reference =
        imageOverPicture(picture)
            .convertToFormat(QImage::Format_RGB32)
            .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_LE(largestChannelDifference(viewer.grab().copy(drawn), reference), averagingTolerance);
}

// The diagrams larger than the viewer's box: 947 x 460, 1600 x 1200 and 1096 x 677.
INSTANTIATE_TEST_SUITE_P(ReducedDiagrams, CatalogueReductionTest,
                         testing::Values(placements[0], placements[2], placements[4]),
                         [](const testing::TestParamInfo<CataloguePlacement>& info) {
                             return "picture" + std::to_string(info.param.index);
                         });

TEST(CataloguePicture, BannerIsDrawnPixelForPixel) {
    const ByteBlock banner = byteBlockFromStored(assets::bannerStored());
    const PictureBoxDefinition bannerBox{
        .displayMode = int(DisplayMode::Stretch),
        .picture = std::vector<std::uint8_t>(banner.begin(), banner.end())};
    PictureBox box(bannerBox, QRect(0, 0, 592, 72), nullptr);
    ASSERT_TRUE(box.holdsPicture());
    const QImage grabbed = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed.size(), inDevicePixels(QRect(0, 0, 592, 72), box.devicePixelRatioF()).size());
    EXPECT_EQ(grabbed, expectedImage(*box.shownPicture(), grabbed.size()));
}

} // namespace
} // namespace korvanta
