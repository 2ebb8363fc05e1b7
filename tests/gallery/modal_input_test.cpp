#include "tests/support/viewer_fixture.h"

#include "gallery/selected_diagram.h"
#include "toolkit/form_window.h"
#include "toolkit/properties.h"

#include <array>
#include <ostream>

namespace korvanta::testing {

namespace {

// What the user of MainWindow sees and has entered.
struct MainWindowState {
    int page = 0;
    std::array<std::string, 4> texts; // 编辑框1 to 编辑框4
    std::int32_t selectedRow = -1;
    bool operator==(const MainWindowState&) const = default;
};

void PrintTo(const MainWindowState& state, std::ostream* out) {
    *out << "page " << state.page << ", texts";
    for (const std::string& text : state.texts) {
        *out << " \"" << text << "\"";
    }
    *out << ", row " << state.selectedRow;
}

class ModalViewerTest;

// One attempt at using MainWindow, made on the page it needs.
struct InputAttempt {
    const char* name;
    int page;
    void (*act)(ModalViewerTest& test);
};

class ModalViewerTest : public GalleryTest, public ::testing::WithParamInterface<InputAttempt> {
  protected:
    void SetUp() override {
        GalleryTest::SetUp();
        typeInto("编辑框1", "0.35");
        typeInto("编辑框2", "7");
        clickTab(2);
        clickAt(rowCentre(3));
        clickTab(GetParam().page);
    }

    MainWindowState state() {
        return {currentPageOf(*window),
                {text("编辑框1"), text("编辑框2"), text("编辑框3"), text("编辑框4")},
                std::get<std::int32_t>(
                    readProperty("MainWindow", "超级列表框1", property::selectedIndex))};
    }

  public:
    using GalleryTest::clickAt;
    using GalleryTest::clickTab;
    using GalleryTest::rowCentre;
    using GalleryTest::widget;
};

// The list's double-click handler opens the viewer here on either page, so that the elements of
// the calculator page can be tried too.
TEST_P(ModalViewerTest, MainWindowIgnoresTheAttemptWhileTheViewerIsOpen) {
    const MainWindowState before = state();
    ASSERT_EQ(before.page, GetParam().page);
    ASSERT_EQ(before.selectedRow, 3);
    MainWindowState meanwhile;
    const ViewerVisit visit = visitViewer(openSelectedDiagram, [&](FormWindow&) {
        GetParam().act(*this);
        meanwhile = state();
    });
    ASSERT_TRUE(visit.shown);
    EXPECT_EQ(meanwhile, before);
    EXPECT_EQ(state(), before);
    ASSERT_TRUE(window->isEnabled());

    GetParam().act(*this);
    EXPECT_NE(state(), before) << "the attempt does nothing even with MainWindow enabled";
}

const InputAttempt attempts[] = {
    {"Calculate", 1,
     [](ModalViewerTest& test) { QTest::mouseClick(test.widget("按钮1"), Qt::LeftButton); }},
    {"TypeIntoEditBox", 1,
     [](ModalViewerTest& test) { QTest::keyClicks(test.widget("编辑框2"), "9"); }},
    {"ClickOtherTab", 1, [](ModalViewerTest& test) { test.clickTab(2); }},
    {"ClickOtherRow", 2, [](ModalViewerTest& test) { test.clickAt(test.rowCentre(0)); }},
    {"ArrowKeyInList", 2,
     [](ModalViewerTest& test) { QTest::keyClick(test.widget("超级列表框1"), Qt::Key_Down); }},
};

INSTANTIATE_TEST_SUITE_P(WhileViewerIsOpen, ModalViewerTest, ::testing::ValuesIn(attempts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta::testing
