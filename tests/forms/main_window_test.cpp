/*
 * Drives the open main window with keys, clicks and typed text, then reads back the focus, the
 * texts, the selected row and whether the window is still open. What a key does depends on the
 * element with the focus, so a test either places the focus first or builds on the opening state,
 * where 编辑框1 has it. The calculation tests share one example: 0.35 and 7 give 0.0961625 in 编辑框4,
 * and 7 times that, 0.6731375, in 编辑框3.
 */
#include "tests/support/main_window_fixture.h"

#include "tests/support/system_expectations.h"
#include "toolkit/properties.h"
#include "toolkit/tab_control.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    // Eight steps are two rounds of the four candidates, so the wrap from 编辑框3 to 编辑框1 is seen
    // twice.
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
        // Each form of the key starts from 编辑框1, wherever the one before it ended.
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
        // The focus is not set back between the cases, so one that moves it makes the later ones
        // start elsewhere.
        press(Qt::Key_Tab, modifiers);
        EXPECT_EQ(focusedName(), "编辑框1") << modifiers.toInt();
    }
}

TEST_F(MainWindowTest, EnterDoesNothingAnywhere) {
    typeInto("编辑框1", "0.35");
    typeInto("编辑框2", "7");
    // The window takes Enter before the element: no edit box sees it.
    QObject listener;
    int reachedAnEditBox = 0;
    for (const char* box : {"编辑框1", "编辑框2", "编辑框3", "编辑框4"}) {
        // The listener is the context of each connection: its destruction at the end of the test
        // ends them, so no later signal reaches the local counter.
        QObject::connect(static_cast<QLineEdit*>(widget(box)), &QLineEdit::returnPressed, &listener,
                         [&reachedAnEditBox] { ++reachedAnEditBox; });
    }
    for (const char* element : {"编辑框1", "编辑框2", "按钮1", "编辑框3"}) {
        widget(element)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(focusedName(), element);
    }
    // Both inputs are filled, so a calculation set off by Enter on the button would have left its
    // results here.
    EXPECT_EQ(text("编辑框3"), "");
    EXPECT_EQ(text("编辑框4"), "");
    EXPECT_EQ(text("编辑框1"), "0.35");
    EXPECT_NE(openInstance("MainWindow"), nullptr);
    EXPECT_EQ(reachedAnEditBox, 0);
}

TEST_F(MainWindowTest, SpaceOnTheFocusedButtonCalculates) {
    typeInto("编辑框1", "0.35");
    typeInto("编辑框2", "7");
    // typeInto leaves the focus in the box it filled, so one Tab from 编辑框2 reaches the button.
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

TEST_F(MainWindowTest, ArrowsAndF1GoToTheFocusedElement) {
    clickTab(2);
    ASSERT_EQ(focusedName(), "超级列表框1");
    press(Qt::Key_F1);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // The index is -1 at opening, then 0 and 1: each Down moves one row and F1 moves none.
    EXPECT_EQ(
        std::get<std::int32_t>(readProperty("MainWindow", "超级列表框1", property::selectedIndex)),
        1);
    EXPECT_EQ(QApplication::activeWindow(), window);
}

TEST_F(MainWindowTest, TabFromTheTabControlFollowsTheNotACandidateRule) {
    // Page 1 is already showing, so the click leaves the focus on the tab control; a click that
    // changes the page, like clickTab(2) in the test above, passes it on to an element of that
    // page.
    clickTab(1);
    ASSERT_EQ(focusedName(), "选择夹1");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "编辑框1");

    // Tab has just moved the focus to 编辑框1, from which Shift+Tab also leads to 编辑框3. Without this
    // second click the last check would pass without testing the tab control.
    clickTab(1);
    ASSERT_EQ(focusedName(), "选择夹1");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "编辑框3");
}

TEST_F(MainWindowTest, EveryTextFitsItsElementInTheCjkFace) {
    // The face asked for is the system's own Chinese one; the offscreen platform of the tests has
    // WenQuanYi Micro Hei on both systems (on Windows from QT_QPA_FONTDIR), and the texts must fit
    // in it.
    EXPECT_EQ(widget("标签1")->font().family(), thisSystem::guiFontFamily);
    // QFont holds the family asked for, QFontInfo the face really used. The widths measured below
    // depend on that face and its size, so both are checked first.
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
        // Each row needs an item in column 0, as item() returns null for an unset cell.
        EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(list->item(row, 0)->text()), 560);
    }
}

} // namespace korvanta::testing
