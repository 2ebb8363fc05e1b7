#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/test_window_definitions.h"

#include "toolkit/form_window.h"
#include "toolkit/window_lifecycle.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

namespace korvanta::testing {

namespace {

// The list of OwnerWindow, whose DoubleClick the test windows record.
class ListDoubleClick : public ::testing::Test {
  protected:
    void SetUp() override {
        registerTestForms();
        ASSERT_TRUE(openWindow("OwnerWindow"));
        window = openInstance("OwnerWindow");
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        list = static_cast<QTableWidget*>(window->element(*window->elementIndex("列表1")).widget);
        QObject::connect(list, &QTableWidget::itemDoubleClicked, list,
                         [] { recorder().events.push_back("list:itemDoubleClicked"); });
    }

    void TearDown() override {
        for (const char* name : {"ModalWindow", "OwnerWindow"}) {
            if (FormWindow* open = openInstance(name)) {
                open->close();
                EXPECT_TRUE(waitUntilClosed(name));
            }
        }
    }

    // What a user's double-click sends: press, release, double-click, release.
    static void doubleClick(QWidget* target, QPoint position,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mousePress(target, Qt::LeftButton, modifiers, position);
        QTest::mouseRelease(target, Qt::LeftButton, modifiers, position);
        QTest::mouseDClick(target, Qt::LeftButton, modifiers, position);
        QTest::mouseRelease(target, Qt::LeftButton, modifiers, position);
    }

    QPoint rowCentre(int row) const { return list->visualItemRect(list->item(row, 0)).center(); }

    FormWindow* window = nullptr;
    QTableWidget* list = nullptr;
};

TEST_F(ListDoubleClick, HandlerSeesTheRowTheFirstClickSelectedThenTheListGetsIt) {
    doubleClick(list->viewport(), rowCentre(2), Qt::ShiftModifier);
    EXPECT_EQ(recorder().selectedIndexSeen, 2);
    const std::vector<std::string> expected = {"OwnerWindow:doubleClick", "list:itemDoubleClicked"};
    EXPECT_EQ(recorder().events, expected);
    ASSERT_EQ(recorder().doubleClickArguments.size(), 3u);
    // Client coordinates of the list: inside its border, its header included.
    const QPoint inList =
        list->viewport()->mapTo(list, rowCentre(2)) - list->contentsRect().topLeft();
    EXPECT_EQ(recorder().doubleClickArguments[0], inList.x());
    EXPECT_EQ(recorder().doubleClickArguments[1], inList.y());
    EXPECT_EQ(recorder().doubleClickArguments[2], keyState::shift);
}

TEST_F(ListDoubleClick, ZeroAnswerKeepsTheDoubleClickFromTheList) {
    recorder().doubleClickAnswer = 0;
    doubleClick(list->viewport(), rowCentre(1));
    EXPECT_EQ(recorder().events, std::vector<std::string>{"OwnerWindow:doubleClick"});
}

TEST_F(ListDoubleClick, ListGetsTheDoubleClickOnlyAfterTheModalWindowIsGone) {
    recorder().doubleClickOpensModal = true;
    recorder().onModalCreated = [] {
        QTimer::singleShot(0, [] {
            recorder().events.push_back(
                openInstance("OwnerWindow")->isEnabled() ? "owner enabled" : "owner disabled");
            QTest::keyClick(openInstance("ModalWindow"), Qt::Key_Escape);
        });
    };
    doubleClick(list->viewport(), rowCentre(0));
    const std::vector<std::string> expected = {
        "OwnerWindow:doubleClick", "ModalWindow:created",
        "ModalWindow:moved",       "ModalWindow:resized",
        "owner disabled",          "ModalWindow:closing",
        "ModalWindow:destroying",  "OwnerWindow:modalReturned",
        "list:itemDoubleClicked"};
    EXPECT_EQ(recorder().events, expected);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(recorder().selectedIndexSeen, 0);
}

TEST_F(ListDoubleClick, DoubleClickOnTheHeaderFiresNothing) {
    QHeaderView* header = list->horizontalHeader();
    doubleClick(header->viewport(), QPoint(header->sectionSize(0) / 2, header->height() / 2));
    EXPECT_TRUE(recorder().events.empty());
}

TEST_F(ListDoubleClick, WithNoRowSelectedTheHandlerSeesMinusOne) {
    const QPoint belowTheRows(20, list->viewport()->height() - 5);
    doubleClick(list->viewport(), belowTheRows);
    EXPECT_EQ(recorder().selectedIndexSeen, -1);
}

TEST_F(ListDoubleClick, PointerMessageFiresOnlyForTheElementItIsAimedAt) {
    QWidget* label = window->element(*window->elementIndex("标签1")).widget;
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(recorder().events, std::vector<std::string>{"OwnerWindow:标签1:leftButtonDown"});
    recorder().events.clear();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(380, 280));
    EXPECT_EQ(recorder().events, std::vector<std::string>{"OwnerWindow:leftButtonDown"});
}

} // namespace
} // namespace korvanta::testing
