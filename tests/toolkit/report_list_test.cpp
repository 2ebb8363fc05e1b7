// The list of rows: its keys and its selection as MainWindow shows it.
#include "tests/support/main_window_fixture.h"

#include "toolkit/properties.h"
#include "toolkit/window_lifecycle.h"

#include <QApplication>
#include <QTableWidget>

namespace korvanta::testing {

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

} // namespace korvanta::testing
