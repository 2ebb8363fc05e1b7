#include "main_window_fixture.h"

#include "assets/assets.h"
#include "picture/byte_block.h"
#include "toolkit/properties.h"
#include "toolkit/tab_control.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <vector>

namespace korvanta::testing {

TEST_F(MainWindowTest, OpensOnTheCalculationPageWithTheFocusInTheDiameter) {
    EXPECT_EQ(currentPageOf(*window), 1);
    EXPECT_FALSE(widget("编辑框4")->isVisible());
    EXPECT_FALSE(widget("超级列表框1")->isVisible());
    for (const char* shown : {"编辑框1", "编辑框2", "编辑框3", "按钮1", "标签1", "图片框1"}) {
        EXPECT_TRUE(widget(shown)->isVisible()) << shown;
    }
    EXPECT_EQ(
        std::get<std::int32_t>(readProperty("MainWindow", "超级列表框1", property::selectedIndex)),
        -1);
    EXPECT_EQ(focusedName(), "编辑框1");
}

TEST_F(MainWindowTest, TabVisitsTheCandidatesInOrderAndNeverTheWorkingField) {
    std::vector<std::string> visited;
    for (int step = 0; step < 8; ++step) {
        press(Qt::Key_Tab);
        visited.push_back(focusedName());
    }
    const std::vector<std::string> expected = {"编辑框2", "按钮1", "编辑框3", "编辑框1",
                                               "编辑框2", "按钮1", "编辑框3", "编辑框1"};
    EXPECT_EQ(visited, expected);
}

TEST_F(MainWindowTest, ShiftTabGoesBackwardInEitherForm) {
    // Shift+Tab arrives as Backtab, or as Tab with Shift held.
    for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
        widget("编辑框1")->setFocus(Qt::TabFocusReason);
        std::vector<std::string> visited;
        for (int step = 0; step < 4; ++step) {
            press(key, Qt::ShiftModifier);
            visited.push_back(focusedName());
        }
        const std::vector<std::string> expected = {"编辑框3", "按钮1", "编辑框2", "编辑框1"};
        EXPECT_EQ(visited, expected) << key;
    }
}

TEST_F(MainWindowTest, TabWithCtrlOrAltIsAnotherKey) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::ControlModifier | Qt::ShiftModifier}) {
        press(Qt::Key_Tab, modifiers);
        EXPECT_EQ(focusedName(), "编辑框1") << modifiers.toInt();
    }
}

TEST_F(MainWindowTest, EnterDoesNothingAnywhere) {
    typeInto("编辑框1", "0.35");
    typeInto("编辑框2", "7");
    for (const char* element : {"编辑框1", "编辑框2", "按钮1", "编辑框3"}) {
        widget(element)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(focusedName(), element);
    }
    EXPECT_EQ(text("编辑框3"), "");
    EXPECT_EQ(text("编辑框4"), "");
    EXPECT_EQ(text("编辑框1"), "0.35");
    EXPECT_NE(openInstance("MainWindow"), nullptr);
}

TEST_F(MainWindowTest, SpaceOnTheFocusedButtonCalculates) {
    typeInto("编辑框1", "0.35");
    typeInto("编辑框2", "7");
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "按钮1");
    press(Qt::Key_Space);
    EXPECT_EQ(text("编辑框4"), "0.0961625");
    EXPECT_EQ(text("编辑框3"), "0.6731375");
}

TEST_F(MainWindowTest, ClickOnTheButtonCalculatesAndOverwritesTheTotal) {
    typeInto("编辑框1", "0.35");
    typeInto("编辑框2", "7");
    typeInto("编辑框3", "typed by the user");
    QTest::mouseClick(widget("按钮1"), Qt::LeftButton);
    EXPECT_EQ(text("编辑框4"), "0.0961625");
    EXPECT_EQ(text("编辑框3"), "0.6731375");
}

TEST_F(MainWindowTest, EscClosesTheWindowEvenFromAnEditBox) {
    typeInto("编辑框2", "12");
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntilClosed("MainWindow"));
}

TEST_F(MainWindowTest, PageChangeMovesTheFocusToThePagesFirstElement) {
    clickTab(2);
    EXPECT_EQ(currentPageOf(*window), 2);
    EXPECT_EQ(focusedName(), "超级列表框1");
    EXPECT_TRUE(widget("超级列表框1")->isVisible());
    for (const char* hidden : {"编辑框1", "编辑框2", "编辑框3", "按钮1", "标签1"}) {
        EXPECT_FALSE(widget(hidden)->isVisible()) << hidden;
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "超级列表框1");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "超级列表框1");

    clickTab(1);
    EXPECT_EQ(currentPageOf(*window), 1);
    EXPECT_EQ(focusedName(), "编辑框3");
    EXPECT_FALSE(widget("编辑框4")->isVisible());
}

TEST_F(MainWindowTest, ListShowsNoSelectionWhileTheWindowIsDisabled) {
    clickTab(2);
    auto* list = static_cast<QTableWidget*>(widget("超级列表框1"));
    ASSERT_TRUE(list->hasFocus());
    const auto selectFirstRow = [list] { list->selectRow(0); };
    selectFirstRow();
    const QImage focusedSelected = list->grab().toImage();
    list->clearSelection();
    EXPECT_NE(focusedSelected, list->grab().toImage()) << "the selection shows with the focus";

    selectFirstRow();
    window->setEnabled(false);
    const QImage disabledSelected = list->grab().toImage();
    list->clearSelection();
    const QImage disabledUnselected = list->grab().toImage();
    window->setEnabled(true);
    EXPECT_EQ(disabledSelected, disabledUnselected);
}

TEST_F(MainWindowTest, ArrowsAndF1GoToTheFocusedElement) {
    clickTab(2);
    ASSERT_EQ(focusedName(), "超级列表框1");
    press(Qt::Key_F1);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(
        std::get<std::int32_t>(readProperty("MainWindow", "超级列表框1", property::selectedIndex)),
        1);
    EXPECT_EQ(QApplication::activeWindow(), window);
}

// The list's keys go from row to row, as in a list: Home and End to the first and the last
// row, the left and right arrows nowhere, whatever kind of view Qt has under it.
TEST_F(MainWindowTest, ListKeysMoveBetweenRows) {
    clickTab(2);
    ASSERT_EQ(focusedName(), "超级列表框1");
    const auto selected = [] {
        return std::get<std::int32_t>(
            readProperty("MainWindow", "超级列表框1", property::selectedIndex));
    };
    struct Step {
        Qt::Key key;
        std::int32_t row;
    };
    const Step steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_End, 5},
                          {Qt::Key_Left, 5}, {Qt::Key_Up, 4},   {Qt::Key_Home, 0},
                          {Qt::Key_Right, 0}};
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(selected(), step.row) << "after key 0x" << std::hex << int(step.key);
    }
}

TEST_F(MainWindowTest, TabFromTheTabControlFollowsTheNotACandidateRule) {
    clickTab(1);
    ASSERT_EQ(focusedName(), "选择夹1");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "编辑框1");

    clickTab(1);
    ASSERT_EQ(focusedName(), "选择夹1");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "编辑框3");
}

namespace {

std::uint32_t littleEndian(ByteBlock bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(byte)];
    }
    return value;
}

// The entry of that side in an icon file of 32-bit bitmap entries: rows bottom-up, blue, green,
// red, alpha.
QImage iconEntry(ByteBlock icon, int side) {
    const std::uint32_t count = littleEndian(icon, 4, 2);
    for (std::size_t entry = 0; entry < count; ++entry) {
        const std::size_t directory = 6 + 16 * entry;
        if (icon[directory] != side) {
            continue;
        }
        const std::size_t header = littleEndian(icon, directory + 12, 4);
        const std::size_t pixels = header + littleEndian(icon, header, 4);
        QImage image(side, side, QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::size_t at =
                    pixels + static_cast<std::size_t>(((side - 1 - y) * side + x) * 4);
                image.setPixel(x, y, qRgba(icon[at + 2], icon[at + 1], icon[at], icon[at + 3]));
            }
        }
        return image;
    }
    return {};
}

} // namespace

TEST_F(MainWindowTest, IconIsTheIconFilesOwn32PixelImage) {
    const QImage entry = iconEntry(byteBlockFromStored(assets::programIconStored()), 32);
    ASSERT_FALSE(entry.isNull());
    // Through a pixmap, as the window holds it.
    const QImage expected =
        QPixmap::fromImage(entry).toImage().convertToFormat(QImage::Format_ARGB32);
    const QIcon icon = window->windowIcon();
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              expected);
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
}

TEST_F(MainWindowTest, CannotBeResizedNorMaximised) {
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(MainWindowTest, StandsCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = window->frameGeometry();
    EXPECT_EQ(outer.x(), screen.x() + (screen.width() - 597) / 2);
    EXPECT_EQ(outer.y(), screen.y() + (screen.height() - 451) / 2);
    // The frame, if the platform draws one, comes out of the outer size.
    EXPECT_EQ(outer.size(), QSize(597, 451));
    // The offscreen platform's screen is 800 x 800: (800 - 597) / 2 drops the half.
    if (screen == QRect(0, 0, 800, 800)) {
        EXPECT_EQ(outer.topLeft(), QPoint(101, 174));
    }
}

} // namespace korvanta::testing

namespace korvanta::testing {

TEST_F(MainWindowTest, EveryTextFitsItsElementInTheCjkFace) {
    const QFontInfo face(widget("标签1")->font());
    EXPECT_EQ(face.family(), "WenQuanYi Micro Hei");
    EXPECT_EQ(face.pixelSize(), 12);
    for (const char* name : {"标签1", "标签2", "标签3"}) {
        auto* label = static_cast<QLabel*>(widget(name));
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_LE(metrics.height(), label->height()) << name;
    }
    auto* button = static_cast<QPushButton*>(widget("按钮1"));
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width());
    QTabBar* tabs = static_cast<TabControl*>(widget("选择夹1"))->tabBar();
    for (int page = 0; page < tabs->count(); ++page) {
        EXPECT_LE(QFontMetrics(tabs->font()).horizontalAdvance(tabs->tabText(page)),
                  tabs->tabRect(page).width());
    }
    auto* list = static_cast<QTableWidget*>(widget("超级列表框1"));
    EXPECT_EQ(list->horizontalHeader()->sectionSize(0), 560);
    for (int row = 0; row < list->rowCount(); ++row) {
        EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(list->item(row, 0)->text()), 560);
    }
}

} // namespace korvanta::testing
