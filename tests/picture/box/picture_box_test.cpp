/*
 * Drives a real PictureBox widget through its properties and checks what it paints, keeps and
 * animates. The fixture builds the box from a definition as a child of a window, and a Grab
 * renders it into an image whose pixels are compared with worked-out positions. Grabbing is also a
 * paint, which matters for animations: their timer starts with the first paint. The animation
 * tests then fire that timer by hand, so that they depend on no real waiting. Picture bytes come
 * from helpers that build small BMP and GIF files.
 */
#include "picture/box/picture_box.h"

#include "tests/picture/box/test_pictures.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace korvanta {
namespace {

// Or-ed onto a pixel that was read, so that its alpha plays no part in a comparison.
constexpr QRgb opaque = 0xFF000000;
// As a background this value stands for the palette's button colour, as
// BackgroundFillsTheClientArea checks; the plain colours used below are 0x00BBGGRR.
constexpr std::uint32_t faceColour = 0xFF000000;

// Reads logical pixels from a grab that may hold several device pixels per logical pixel.
class Grab {
  public:
    // Paints the widget once, here. Later changes to the box do not show in this object, so a new
    // Grab is needed after each change.
    explicit Grab(QWidget& widget) : image_(widget.grab().toImage()) {}
    // Picks the first device pixel of the logical one: at a ratio of 2, x = 5 reads device column
    // 10.
    QRgb at(int x, int y) const {
        const qreal ratio = image_.devicePixelRatio();
        return image_.pixel(int(x * ratio), int(y * ratio)) | opaque;
    }
    // The darkest green value of the device pixels covering logical columns [x - 1, x + 1].
    int darkestAround(int x, int y) const {
        const qreal ratio = image_.devicePixelRatio();
        int darkest = 255;
        // At a ratio of 2, x = 10 reads device columns 18 to 23. The margin of one column on
        // either side allows for rounding in where a line lands.
        for (int column = int((x - 1) * ratio); column < int((x + 2) * ratio); ++column) {
            darkest = std::min(darkest, qGreen(image_.pixel(column, int(y * ratio))));
        }
        return darkest;
    }

  private:
    QImage image_;
};

// Searches the children at every depth, but sees only QTimer objects, not timers started with
// QObject::startTimer.
bool anyTimerRunning(const QObject& object) {
    for (const QTimer* timer : object.findChildren<QTimer*>()) {
        if (timer->isActive()) {
            return true;
        }
    }
    return false;
}

class PictureBoxTest : public testing::Test {
  protected:
    // The reference stays valid until the next call or until box_ is reset, as either destroys the
    // box.
    PictureBox& box(const PictureBoxDefinition& definition, int width, int height) {
        box_ = std::make_unique<PictureBox>(definition, QRect(0, 0, width, height), &window_);
        return *box_;
    }

    QWidget window_;
    // Declared after window_ so that it is destroyed first and leaves the window's children. In
    // the other order the window would delete its child and this pointer would delete it again.
    std::unique_ptr<PictureBox> box_;
};

TEST_F(PictureBoxTest, CreatedFromItsDefinition) {
    const auto blue = test::solidBmpFile(20, 10, 0x0000FF);
    // The same digits mean two colours here: the background 0x000000FF is red, as its lowest byte
    // is red, while 0x0000FF given to the bitmap helper is blue.
    PictureBox& picBox = box(
        {.border = 4, .backgroundColor = 0x000000FF, .displayMode = 2, .picture = blue}, 100, 60);
    EXPECT_TRUE(picBox.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(picBox.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(picBox.border(), 4);
    EXPECT_EQ(picBox.backgroundColor(), 0x000000FFu);
    EXPECT_EQ(picBox.displayMode(), 2);
    EXPECT_TRUE(picBox.playAnimation());
    EXPECT_TRUE(picBox.holdsPicture());
    EXPECT_TRUE(std::ranges::equal(picBox.picture(), blue));
    // Border 4 takes 5 pixels on each side: 100 - 10 = 90 and 60 - 10 = 50.
    EXPECT_EQ(picBox.contentsRect(), QRect(5, 5, 90, 50));

    // The 20 x 10 picture is centred in the 90 x 50 client area: at (40, 25) in the box.
    const Grab grab(picBox);
    EXPECT_EQ(grab.at(6, 6), 0xFFFF0000u);
    // The picture covers columns 40 to 59 and rows 25 to 34: 5 + (90 - 20) / 2 = 40 and 5 + (50 -
    // 10) / 2 = 25. The points below are its opposite corners and neighbours just outside.
    EXPECT_EQ(grab.at(40, 25), 0xFF0000FFu);
    EXPECT_EQ(grab.at(59, 34), 0xFF0000FFu);
    EXPECT_EQ(grab.at(39, 25), 0xFFFF0000u);
    EXPECT_EQ(grab.at(60, 34), 0xFFFF0000u);
    EXPECT_EQ(grab.at(40, 35), 0xFFFF0000u);
}

TEST_F(PictureBoxTest, FixedRangePropertiesClamp) {
    PictureBox& picBox = box({.backgroundColor = faceColour, .displayMode = 0}, 50, 50);
    const struct {
        int written, border, displayMode;
    } cases[] = {{9, 5, 2}, {-1, 0, 0}, {3, 3, 2}, {1, 1, 1}, {7, 5, 2}, {0, 0, 0}};
    // One number is written to both properties: 7 becomes border 5 and display mode 2.
    // Neighbouring cases expect different values, so a write that had no effect would show.
    for (const auto& c : cases) {
        picBox.setBorder(c.written);
        picBox.setDisplayMode(c.written);
        EXPECT_EQ(picBox.border(), c.border) << c.written;
        EXPECT_EQ(picBox.displayMode(), c.displayMode) << c.written;
    }
    picBox.setBorder(4);
    EXPECT_EQ(picBox.contentsRect(), QRect(5, 5, 40, 40));
}

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    // Returning false lets the event go on to the box, which still paints itself.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(PictureBoxTest, ANewDisplayModeIsPaintedBeforeTheWriteReturns) {
    PictureBox& picBox = box(
        {.backgroundColor = faceColour, .displayMode = 0, .picture = test::solidBmpFile(4, 4, 0)},
        30, 20);
    // Qt sends no paint events for a repaint of a hidden widget, so the window has to be on
    // screen.
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    // Lets paints left over from showing the window happen before counting starts.
    QCoreApplication::processEvents();
    PaintCounter counter;
    picBox.installEventFilter(&counter);
    // No event loop runs between the write and the check, so a paint that was only scheduled would
    // not be counted.
    picBox.setDisplayMode(1);
    EXPECT_EQ(counter.paints, 1);
    // Writing the value the box already has must not paint again.
    picBox.setDisplayMode(1);
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(PictureBoxTest, BackgroundFillsTheClientArea) {
    PictureBox& picBox = box({.backgroundColor = faceColour, .displayMode = 0}, 30, 20);
    EXPECT_EQ(Grab(picBox).at(15, 10), picBox.palette().color(QPalette::Button).rgb());
    picBox.setBackgroundColor(0x0000FF00); // 0x00BBGGRR
    EXPECT_EQ(Grab(picBox).at(15, 10), 0xFF00FF00u);
    // Blue is the third byte from the bottom, so this value shows as 0xFF0000FF.
    picBox.setBackgroundColor(0x00FF0000);
    EXPECT_EQ(Grab(picBox).at(0, 0), 0xFF0000FFu);
    EXPECT_EQ(picBox.backgroundColor(), 0x00FF0000u);
}

TEST_F(PictureBoxTest, NoBytesClearTheBox) {
    const auto picture = test::solidBmpFile(4, 4, 0x0000FF);
    PictureBox& picBox =
        box({.backgroundColor = 0x000000FF, .displayMode = 0, .picture = picture}, 30, 20);
    // An empty block may have a null pointer or point at real data; both must clear the box.
    for (ByteBlock nothing : {ByteBlock{}, ByteBlock(picture.data(), 0)}) {
        // Filled again in each round, so that the second kind of empty block also has a picture to
        // remove.
        picBox.setPicture(picture);
        ASSERT_TRUE(picBox.holdsPicture());
        picBox.setPicture(nothing);
        EXPECT_FALSE(picBox.holdsPicture());
        EXPECT_EQ(picBox.picture().size(), 0u);
        EXPECT_EQ(Grab(picBox).at(0, 0), 0xFFFF0000u);
    }
}

TEST_F(PictureBoxTest, UndecodableBytesLeaveTheBoxEmptyAndReadBackUnchanged) {
    const auto png = test::pngFileStart();
    auto cutBitmap = test::solidBmpFile(8, 8, 0x0000FF);
    // Keeps the start of the bitmap intact but takes away its last 10 bytes.
    cutBitmap.resize(cutBitmap.size() - 10);
    PictureBox& picBox = box(
        {.backgroundColor = 0x000000FF, .displayMode = 0, .picture = test::solidBmpFile(4, 4, 0)},
        30, 20);
    for (const auto& bytes : {png, cutBitmap}) {
        picBox.setPicture(bytes);
        EXPECT_FALSE(picBox.holdsPicture());
        // The bytes that were written are readable even though no picture came of them; only the
        // display falls back to the background.
        EXPECT_TRUE(std::ranges::equal(picBox.picture(), bytes));
        EXPECT_EQ(Grab(picBox).at(1, 1), 0xFFFF0000u);
    }
}

TEST_F(PictureBoxTest, OwnBytesWrittenBackStayTheSame) {
    const auto picture = test::solidBmpFile(4, 4, 0x00FF00);
    PictureBox& picBox =
        box({.backgroundColor = faceColour, .displayMode = 0, .picture = picture}, 30, 20);
    // The argument comes from the box itself, so a setter that dropped its old bytes before taking
    // the new ones could lose them.
    picBox.setPicture(picBox.picture());
    EXPECT_TRUE(std::ranges::equal(picBox.picture(), picture));
    EXPECT_TRUE(picBox.holdsPicture());
}

TEST_F(PictureBoxTest, NamingADataSourceEmptiesTheBox) {
    PictureBox& picBox = box(
        {.backgroundColor = faceColour, .displayMode = 0, .picture = test::solidBmpFile(4, 4, 0)},
        30, 20);
    picBox.setDataSource("\xB1\xED"); // "表"
    EXPECT_EQ(picBox.dataSource(), "\xB1\xED");
    EXPECT_FALSE(picBox.holdsPicture());
    EXPECT_EQ(picBox.picture().size(), 0u);
    // Puts a picture in again, so that the check after setDataColumn is not met merely by the
    // earlier clearing.
    picBox.setPicture(test::solidBmpFile(4, 4, 0));
    picBox.setDataColumn("c");
    EXPECT_EQ(picBox.dataColumn(), "c");
    EXPECT_FALSE(picBox.holdsPicture());
}

TEST_F(PictureBoxTest, ANewPictureReplacesTheOldOneWhole) {
    PictureBox& picBox = box({.backgroundColor = 0x00000000,
                              .displayMode = 2,
                              .picture = test::solidBmpFile(200, 100, 0xFF0000)},
                             120, 80);
    picBox.grab(); // the red picture has been shown
    picBox.setPicture(test::solidBmpFile(10, 10, 0x00FF00));
    const Grab grab(picBox);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            // The 10 x 10 picture is centred at (120 - 10) / 2 = 55 and (80 - 10) / 2 = 35. The
            // red picture, reduced to 120 x 60, covered far more, so any remains of it would show
            // around the green.
            const bool inPicture = x >= 55 && x < 65 && y >= 35 && y < 45;
            ASSERT_EQ(grab.at(x, y), inPicture ? 0xFF00FF00u : 0xFF000000u) << x << "," << y;
        }
    }
}

TEST_F(PictureBoxTest, ReducedDiagramKeepsItsThinLines) {
    // Black lines one pixel wide: columns 25, 75, 125 and so on, and rows 20, 60, 100 and so on.
    const auto diagram = test::bmpFile(1600, 1200, [](int x, int y) {
        return x % 50 == 25 || y % 40 == 20 ? 0x000000u : 0xFFFFFFu;
    });
    PictureBox& picBox =
        box({.backgroundColor = faceColour, .displayMode = 2, .picture = diagram}, 896, 560);
    ASSERT_GT(picBox.depth(), 16);
    const Grab grab(picBox);
    for (int x = 25; x < 1600; x += 50) {
        // The picture is reduced to 746 x 560 and starts at column 75, so the line at x = 25 lands
        // at 75 + 11 = 86.
        const int column = 75 + x * 746 / 1600;
        // A line shrinks to about 0.47 of a pixel. Even split evenly over two pixels, averaging
        // leaves each near 195, under the limit of 200. Row 290 comes from source rows 621 to 623,
        // between the horizontal lines at 620 and 660, so only vertical lines can darken it.
        EXPECT_LT(grab.darkestAround(column, 290), 200) << "line at " << x;
    }
    // Columns 74 and 821 lie just outside the picture, which ends at column 820.
    EXPECT_EQ(grab.at(74, 290), picBox.palette().color(QPalette::Button).rgb());
    EXPECT_EQ(grab.at(75 + 746, 290), picBox.palette().color(QPalette::Button).rgb());
}

// Where a logical pixel is two device pixels, a picture of the device size is drawn pixel for
// pixel instead of being averaged down to the logical size.
TEST_F(PictureBoxTest, DrawsAtTheDeviceResolution) {
    const auto checkerboard =
        test::bmpFile(80, 60, [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFu : 0x000000u; });
    PictureBox& picBox =
        box({.backgroundColor = faceColour, .displayMode = 2, .picture = checkerboard}, 40, 30);
    // At another ratio the 40 x 30 box does not have 80 x 60 device pixels, and a comparison pixel
    // by pixel would mean nothing.
    if (picBox.devicePixelRatioF() != 2.0) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    const QImage image = picBox.grab().toImage();
    ASSERT_EQ(image.size(), QSize(80, 60));
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            ASSERT_EQ(image.pixel(x, y) | opaque, (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u)
                << x << "," << y;
        }
    }
}

TEST_F(PictureBoxTest, TopLeftClipsWhatLiesBeyond) {
    const auto picture = test::bmpFile(
        60, 60, [](int x, int y) { return x < 30 && y < 20 ? 0x0000FFu : 0x00FF00u; });
    PictureBox& picBox = box(
        {.border = 5, .backgroundColor = 0x000000FF, .displayMode = 0, .picture = picture}, 40, 30);
    const Grab grab(picBox);
    EXPECT_EQ(grab.at(0, 0), 0xFF000000u); // the thin line frame
    EXPECT_EQ(grab.at(1, 1), 0xFF0000FFu);
    // The client area starts at (1, 1), so the blue part of 30 x 20 ends at (30, 20) and green
    // begins diagonally next to it. (38, 28) is the last client pixel inside the frame.
    EXPECT_EQ(grab.at(30, 20), 0xFF0000FFu);
    EXPECT_EQ(grab.at(31, 21), 0xFF00FF00u);
    EXPECT_EQ(grab.at(38, 28), 0xFF00FF00u);
}

TEST_F(PictureBoxTest, AutoSizeFitsTheBoxToThePicture) {
    const auto picture = test::solidBmpFile(30, 20, 0x0000FF);
    PictureBox& picBox =
        box({.border = 1, .backgroundColor = 0x000000FF, .displayMode = 3, .picture = picture}, 100,
            100);
    // Border 1 takes 2 pixels on each side: 30 + 4 = 34 and 20 + 4 = 24. The 100 x 100 given at
    // creation is overridden.
    EXPECT_EQ(picBox.size(), QSize(34, 24));
    EXPECT_EQ(picBox.displayMode(), 3);
    picBox.setPicture(test::solidBmpFile(40, 25, 0x00FF00));
    EXPECT_EQ(picBox.size(), QSize(44, 29));
    EXPECT_EQ(Grab(picBox).at(2, 2), 0xFF00FF00u);
    picBox.setBorder(0);
    EXPECT_EQ(picBox.size(), QSize(40, 25));
    // The setter clamps to 2 even when the box is already in mode 3, so here that mode comes only
    // from the definition.
    picBox.setDisplayMode(3);
    EXPECT_EQ(picBox.displayMode(), 2);
}

TEST_F(PictureBoxTest, OneImageGifIsStillEvenWithAnimationOn) {
    const std::uint32_t colours[4] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0x00FF00};
    const auto gif = test::gifFile(8, 4, colours, {test::solidGifFrame(8, 4, 2, 10)});
    PictureBox& picBox = box(
        {.backgroundColor = 0x00000000, .displayMode = 0, .playAnimation = true, .picture = gif},
        20, 20);
    EXPECT_TRUE(picBox.holdsPicture());
    EXPECT_FALSE(picBox.isAnimating());
    EXPECT_EQ(Grab(picBox).at(7, 3), 0xFF0000FFu);
    // Checked after the grab, because an animation would start its timer only when painted.
    EXPECT_FALSE(anyTimerRunning(picBox));
}

// The box's animation timer, which the tests below fire themselves instead of waiting for it.
QTimer* animationTimerOf(PictureBox& picBox) {
    // Finds the timer by its object name, so the box must keep that name; gives null when there is
    // no such child.
    return picBox.findChild<QTimer*>(QStringLiteral("animationTimer"), Qt::FindDirectChildrenOnly);
}

// Lets the delay the running animation timer waits for pass at once: the timer fires by the same
// event its interval would have brought. False, and nothing happens, when it is not running.
bool passAnimationDelay(PictureBox& picBox) {
    QTimer* timer = animationTimerOf(picBox);
    if (!timer || !timer->isActive()) {
        return false;
    }
    // A QTimer acts only on an event that carries its own id, and a stopped timer has no valid
    // one, hence the check above. sendEvent delivers at once, so the next image is in place on
    // return.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    return true;
}

class AnimatedGifTest : public PictureBoxTest {
  protected:
    static constexpr std::uint32_t colours[4] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0x00FF00};
    // Red for 20 ms, then blue for 30 ms.
    const std::vector<std::uint8_t> gif = test::gifFile(
        8, 4, colours, {test::solidGifFrame(8, 4, 1, 2), test::solidGifFrame(8, 4, 2, 3)});
};

TEST_F(AnimatedGifTest, PlaysOnFromTheFirstPaintAndStopsForANewPicture) {
    PictureBox& picBox = box(
        {.backgroundColor = 0x00000000, .displayMode = 2, .playAnimation = true, .picture = gif},
        20, 20);
    EXPECT_TRUE(picBox.isAnimating());
    // The box counts as animating before it is painted, but no timer runs until the grab on the
    // next line.
    EXPECT_FALSE(anyTimerRunning(picBox));
    EXPECT_EQ(Grab(picBox).at(10, 10), 0xFFFF0000u);
    const QTimer* timer = animationTimerOf(picBox);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 20);
    ASSERT_TRUE(passAnimationDelay(picBox));
    EXPECT_EQ(Grab(picBox).at(10, 10), 0xFF0000FFu);
    // The interval follows the image on show: 20 ms for red, now 30 ms for blue.
    EXPECT_EQ(timer->interval(), 30);
    ASSERT_TRUE(passAnimationDelay(picBox));
    EXPECT_EQ(Grab(picBox).at(10, 10), 0xFFFF0000u); // and round again

    picBox.setPicture(test::solidBmpFile(8, 4, 0x00FF00));
    EXPECT_FALSE(picBox.isAnimating());
    EXPECT_FALSE(anyTimerRunning(picBox));
    EXPECT_FALSE(passAnimationDelay(picBox));
    EXPECT_EQ(Grab(picBox).at(10, 10), 0xFF00FF00u);
}

TEST_F(AnimatedGifTest, TurningAnimationOffShowsTheFirstImage) {
    PictureBox& picBox = box(
        {.backgroundColor = 0x00000000, .displayMode = 2, .playAnimation = true, .picture = gif},
        20, 20);
    // The paint starts the timer; without it passAnimationDelay would return false.
    picBox.grab();
    ASSERT_TRUE(passAnimationDelay(picBox));
    ASSERT_EQ(Grab(picBox).at(10, 10), 0xFF0000FFu);
    picBox.setPlayAnimation(false);
    EXPECT_FALSE(picBox.playAnimation());
    EXPECT_FALSE(picBox.isAnimating());
    EXPECT_FALSE(anyTimerRunning(picBox));
    EXPECT_TRUE(picBox.holdsPicture());
    // Blue was on show when animation was turned off, so red proves a return to the first image
    // rather than a pause.
    EXPECT_EQ(Grab(picBox).at(10, 10), 0xFFFF0000u);
    picBox.setPlayAnimation(true);
    EXPECT_TRUE(picBox.isAnimating());
}

TEST_F(AnimatedGifTest, EveryCutOfTheStreamIsTakenQuietly) {
    PictureBox& picBox =
        box({.backgroundColor = 0x00000000, .displayMode = 2, .playAnimation = true}, 20, 20);
    // The last round uses the full length, so the box ends up with the whole stream and must be
    // animating after the loop.
    for (std::size_t length = 0; length <= gif.size(); ++length) {
        const ByteBlock cut(gif.data(), length);
        picBox.setPicture(cut);
        picBox.grab();
        EXPECT_TRUE(std::ranges::equal(picBox.picture(), cut)) << length;
    }
    EXPECT_TRUE(picBox.isAnimating());
}

TEST_F(AnimatedGifTest, DestroyingAPlayingBoxLeavesNoTimerBehind) {
    PictureBox& picBox = box(
        {.backgroundColor = 0x00000000, .displayMode = 2, .playAnimation = true, .picture = gif},
        20, 20);
    picBox.grab();
    ASSERT_TRUE(passAnimationDelay(picBox));
    // QPointer turns null when its object is deleted, which makes it usable after the box is gone.
    const QPointer<QTimer> timer = animationTimerOf(picBox);
    ASSERT_TRUE(timer && timer->isActive());

    // picBox refers to a destroyed box from here on.
    box_.reset();
    EXPECT_TRUE(timer.isNull()) << "the animation timer outlives the box";
    EXPECT_TRUE(window_.findChildren<QTimer*>().isEmpty());
}

} // namespace
} // namespace korvanta
