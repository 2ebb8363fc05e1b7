/*
 * Checks which device pixels paintPicture touches and what colours it leaves there. Each test
 * paints a small picture onto a white QImage that stands in for a screen of a given device pixel
 * ratio, then reads the image back pixel by pixel. Target and visible rectangles are given in
 * logical pixels, while results are compared in device pixels. Between them the cases cover
 * drawing at equal size, reducing, enlarging, clipping and blending.
 */
#include "picture/box/picture_painter.h"

#include "picture/box/picture_image.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// Black where x + y is even and white where it is odd, as RGB triples with no padding between
// rows. Reducing such a picture by averaging would give grey, so any loss of sharpness shows.
Picture checkerboard(int width, int height) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.bytesPerRow = width * 3;
    picture.pixels.resize(std::size_t(picture.bytesPerRow) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value = (x + y) % 2 ? 0xFF : 0x00;
            std::fill_n(&picture.pixels[std::size_t(y) * picture.bytesPerRow + x * 3], 3, value);
        }
    }
    return picture;
}

// Takes logical sizes: 80 x 50 at a ratio of 2 makes an image of 160 x 100 pixels. With the ratio
// set on the image, a QPainter on it works in logical coordinates.
QImage whiteSurface(int width, int height, qreal ratio) {
    QImage surface(int(width * ratio), int(height * ratio), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::white);
    return surface;
}

// On a screen of two device pixels per logical pixel, a picture twice the logical size of its
// rectangle is drawn pixel for pixel, as sharp as the screen allows.
TEST(PaintPicture, UsesEveryDevicePixelOnHighDensityScreens) {
    const Picture picture = checkerboard(100, 60);
    QImage surface = whiteSurface(80, 50, 2.0);
    {
        // The painter ends with this block, before the surface is read.
        QPainter painter(&surface);
        paintPicture(painter, picture, QRect(10, 10, 50, 30), QRect(0, 0, 80, 50), 2.0,
                     Resampling::AreaAverage);
    }
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            const QRgb expected = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
            // The 50 x 30 target at (10, 10) is 100 x 60 device pixels at (20, 20), exactly the
            // size of the picture.
            ASSERT_EQ(surface.pixel(20 + x, 20 + y), expected) << x << "," << y;
        }
    }
    // One pixel left of the picture and one right of it; both would be black if the picture
    // reached there.
    EXPECT_EQ(surface.pixel(19, 20), 0xFFFFFFFFu);
    EXPECT_EQ(surface.pixel(120, 79), 0xFFFFFFFFu);
}

// The picture covers the device pixels between its rectangle's edges, each rounded to the nearest
// device pixel (halves away from zero), so that rectangles side by side meet without a gap or an
// overlap; the visible part is rounded outwards. At 100 % and 200 % every edge falls on a device
// pixel; at 150 %, common on Windows laptops, odd logical coordinates fall on halves.
TEST(PaintPicture, CoversTheDevicePixelsBetweenItsRoundedEdges) {
    // The target and visible rectangles are logical; drawn is the expected result in device
    // pixels.
    struct Case {
        qreal ratio;
        QRect target;
        QRect visible;
        QRect drawn;
    };
    const QRect whole(0, 0, 20, 10);
    // Fourth case: the edges 3 and 8 fall at 4.5 and 12, giving columns 5 to 11, and the edges 1
    // and 3 fall at 1.5 and 4.5, giving rows 2 to 4. In the last case the visible left edge at 4.5
    // is rounded outwards to 4 instead.
    const Case cases[] = {
        {1.0, QRect(3, 1, 5, 2), whole, QRect(3, 1, 5, 2)},
        {2.0, QRect(3, 1, 5, 2), whole, QRect(6, 2, 10, 4)},
        {1.5, QRect(2, 2, 4, 2), whole, QRect(3, 3, 6, 3)},
        {1.5, QRect(3, 1, 5, 2), whole, QRect(5, 2, 7, 3)},
        {1.5, QRect(1, 3, 3, 1), whole, QRect(2, 5, 4, 1)},
        {1.5, QRect(0, 0, 10, 4), QRect(3, 0, 7, 4), QRect(4, 0, 11, 6)},
    };
    // All black, so that a pixel that is not white was painted. No case draws at 7 x 5 device
    // pixels, so the picture is resampled in each of them.
    Picture black = checkerboard(7, 5);
    std::fill(black.pixels.begin(), black.pixels.end(), std::uint8_t(0));
    for (const Case& test : cases) {
        QImage surface = whiteSurface(whole.width(), whole.height(), test.ratio);
        {
            QPainter painter(&surface);
            paintPicture(painter, black, test.target, test.visible, test.ratio,
                         Resampling::AreaAverage);
        }
        QRect drawn;
        bool onlyBlackInside = true;
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                if (surface.pixel(x, y) != 0xFFFFFFFFu) {
                    // Uniting with the empty starting rectangle gives the first pixel; after that
                    // it grows to the bounds of what was painted.
                    drawn |= QRect(x, y, 1, 1);
                    // A grey pixel would mean that an edge was blended with the white surface.
                    onlyBlackInside = onlyBlackInside && surface.pixel(x, y) == 0xFF000000u;
                }
            }
        }
        EXPECT_EQ(drawn, test.drawn)
            << "at " << test.ratio << " into " << test.target.x() << "," << test.target.y() << " "
            << test.target.width() << "x" << test.target.height();
        EXPECT_TRUE(onlyBlackInside) << "at " << test.ratio;
    }
}

// At equal size the decoded pixels are drawn as they are, through an image over the same memory.
TEST(PaintPicture, EqualSizeDrawsThePicturesOwnPixels) {
    Picture indexed;
    indexed.layout = PixelLayout::Indexed8;
    indexed.width = 3;
    indexed.height = 2;
    // Three pixels and one byte of padding per row, so a reader that ignored bytesPerRow would
    // shift the second row.
    indexed.bytesPerRow = 4;
    indexed.pixels = {1, 2, 1, 0, 2, 1, 2, 0};
    indexed.palette[1] = 0x102030;
    indexed.palette[2] = 0xC0B0A0;
    Picture mono = indexed;
    mono.layout = PixelLayout::Mono1;
    // The leftmost pixel is the highest bit: 101 in the first row and 010 in the second. With the
    // palette entries swapped accordingly, the same pattern appears as in the indexed picture.
    mono.pixels = {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0};
    mono.palette[0] = 0xC0B0A0;
    mono.palette[1] = 0x102030;
    Picture rgb = checkerboard(3, 2);
    for (int at = 0; at < 6; ++at) {
        // at % 3 is the column and at / 3 the row: at = 4 is (1, 1), an even sum, hence 0x102030.
        const std::uint32_t colour = (at % 3 + at / 3) % 2 ? 0xC0B0A0 : 0x102030;
        rgb.pixels[std::size_t(at) * 3] = std::uint8_t(colour >> 16);
        rgb.pixels[std::size_t(at) * 3 + 1] = std::uint8_t(colour >> 8);
        rgb.pixels[std::size_t(at) * 3 + 2] = std::uint8_t(colour);
    }
    for (const Picture* picture : {&indexed, &mono, &rgb}) {
        // Equal addresses prove that nothing was copied, which also means the picture must outlive
        // the image. constBits is used because bits may make a copy first.
        EXPECT_EQ(imageOverPicture(*picture).constBits(), picture->pixels.data());
        QImage surface = whiteSurface(5, 4, 1.0);
        {
            QPainter painter(&surface);
            paintPicture(painter, *picture, QRect(1, 1, 3, 2), surface.rect(), 1.0,
                         Resampling::AreaAverage);
        }
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(surface.pixel(1 + x, 1 + y), (x + y) % 2 ? 0xFFC0B0A0u : 0xFF102030u)
                    << int(picture->layout) << " at " << x << "," << y;
            }
        }
    }
}

TEST(PaintPicture, DrawsOnlyTheVisiblePart) {
    Picture picture = checkerboard(40, 40);
    std::fill(picture.pixels.begin(), picture.pixels.end(), std::uint8_t(0));
    QImage surface = whiteSurface(100, 100, 1.0);
    {
        QPainter painter(&surface);
        // The target covers the whole surface, but only its right half is visible, so column 49
        // must stay white and column 50 is the first painted.
        paintPicture(painter, picture, QRect(0, 0, 100, 100), QRect(50, 0, 50, 100), 1.0,
                     Resampling::AreaAverage);
    }
    EXPECT_EQ(surface.pixel(49, 50), 0xFFFFFFFFu);
    EXPECT_EQ(surface.pixel(50, 50), 0xFF000000u);
    EXPECT_EQ(surface.pixel(99, 99), 0xFF000000u);
}

TEST(PaintPicture, BlendsTransparentPicturesOverTheBackground) {
    Picture icon;
    icon.layout = PixelLayout::Rgba32;
    icon.width = 2;
    icon.height = 1;
    icon.bytesPerRow = 8;
    // One opaque blue pixel and one fully transparent pixel whose colour bytes are black, so it
    // would show as black if alpha were ignored.
    icon.pixels = {0, 0, 255, 255, 255, 0, 0, 0};
    // The same icon at its own size and enlarged four times, so that transparency is checked with
    // and without resampling.
    for (const QRect& target : {QRect(0, 0, 2, 1), QRect(0, 0, 8, 4)}) {
        QImage surface = whiteSurface(8, 4, 1.0);
        {
            QPainter painter(&surface);
            paintPicture(painter, icon, target, surface.rect(), 1.0, Resampling::PixelSelection);
        }
        EXPECT_EQ(surface.pixel(0, 0), 0xFF0000FFu) << target.width();
        // The last column belongs to the transparent pixel at either size, so the white surface
        // shows through.
        EXPECT_EQ(surface.pixel(target.width() - 1, 0), 0xFFFFFFFFu) << target.width();
    }
}

} // namespace
} // namespace korvanta
