// A tab control shows the elements of its page, asks before the page changes and moves the focus
// to the new page.
#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/test_window_definitions.h"

#include "toolkit/form_window.h"
#include "toolkit/tab_control.h"
#include "toolkit/tab_pages.h"
#include "toolkit/window_lifecycle.h"

#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

namespace korvanta::testing {

TEST_F(WindowLifecycle, PageChangeIsAskedForWithTheOldPageShowingAndCanBeRefused) {
    ASSERT_TRUE(openWindow("TabWindow"));
    FormWindow* window = openInstance("TabWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTabBar* bar = static_cast<TabControl*>(window->element(2).widget)->tabBar();
    QWidget* second = window->element(1).widget;
    const std::function<void()> userChanges[] = {
        [bar] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); },
        [bar] {
            bar->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(bar, Qt::Key_Right);
        },
    };
    for (const auto& changePage : userChanges) {
        recorder().events.clear();
        recorder().pageChangingAnswer = 0;
        changePage();
        EXPECT_EQ(currentPage(window->elements(), 2), 1);
        EXPECT_FALSE(second->isVisible());
        EXPECT_EQ(recorder().events, std::vector<std::string>{"TabWindow:pageChanging on page 1"});

        recorder().events.clear();
        recorder().pageChangingAnswer.reset();
        changePage();
        EXPECT_EQ(currentPage(window->elements(), 2), 2);
        EXPECT_TRUE(second->isVisible());
        EXPECT_TRUE(second->hasFocus());
        const std::vector<std::string> expected = {"TabWindow:pageChanging on page 1",
                                                   "TabWindow:pageChanged on page 2"};
        EXPECT_EQ(recorder().events, expected);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        ASSERT_EQ(currentPage(window->elements(), 2), 1);
    }
    window->close();
    EXPECT_TRUE(waitUntilClosed("TabWindow"));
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

} // namespace korvanta::testing
