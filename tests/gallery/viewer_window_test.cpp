#include "tests/support/viewer_fixture.h"

#include "gallery/diagram_catalog.h"
#include "gallery/selected_diagram.h"
#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/window_lifecycle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>

namespace korvanta::testing {

namespace {

TEST_F(GalleryTest, ListShowsTheCatalogueRowsInIndexOrder) {
    ASSERT_EQ(list()->rowCount(), diagramCount);
    for (int row = 0; row < diagramCount; ++row) {
        EXPECT_EQ(list()->item(row, 0)->text(), qStringFromGbk(diagramCatalog(row)->rowText))
            << row;
    }
    EXPECT_EQ(list()->item(1, 0)->text(),
              QString::fromUtf8("3525做的电子白金机（初级20T次级450T）"));
}

TEST_F(GalleryTest, ViewerIsModalCentredAndHasNoMinimiseOrMaximiseButton) {
    clickTab(2);
    bool mainDisabled = false;
    Qt::WindowFlags flags;
    QPoint position;
    QWidget* parent = nullptr;
    const ViewerVisit visit = visitViewer([&] { doubleClickAt(rowCentre(2)); },
                                          [&](FormWindow& viewer) {
                                              mainDisabled = !window->isEnabled();
                                              flags = viewer.windowFlags();
                                              position = viewer.frameGeometry().topLeft();
                                              parent = viewer.parentWidget();
                                          });
    ASSERT_TRUE(visit.shown);
    EXPECT_TRUE(mainDisabled);
    EXPECT_EQ(parent, nullptr);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(position,
              screen.topLeft() + QPoint((screen.width() - 900) / 2, (screen.height() - 588) / 2));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(currentPageOf(*window), 2);
}

struct ClosingCase {
    const char* name;
    ViewerAction close;
};

class ViewerClosingTest : public GalleryTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ViewerClosingTest, ClosesTheViewerAtOnceAndEnablesMainWindow) {
    clickTab(2);
    const ViewerVisit visit =
        visitViewer([&] { doubleClickAt(rowCentre(3)); }, [](FormWindow&) {}, GetParam().close);
    ASSERT_TRUE(visit.shown);
    EXPECT_TRUE(visit.viewerWasActive);
    EXPECT_FALSE(visit.closedByWatchdog);
    EXPECT_EQ(openInstance("ViewerWindow"), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(ByTheUser, ViewerClosingTest,
                         ::testing::Values(ClosingCase{"Escape", pressEscape},
                                           ClosingCase{"CloseBox",
                                                       [](FormWindow& viewer) { viewer.close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever was selected before, a double-click that lands below the rows finds no row.
class NoRowDoubleClickTest : public GalleryTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoRowDoubleClickTest, RemembersMinusOneAndOpensNothingUntilARowIsDoubleClicked) {
    clickTab(2);
    const int rowClickedBefore = GetParam();
    if (rowClickedBefore >= 0) {
        clickAt(rowCentre(rowClickedBefore));
    }
    selectedDiagram = 3;
    const ViewerVisit nothing =
        visitViewer([&] { doubleClickAt(belowTheRows()); }, [](FormWindow&) {});
    EXPECT_FALSE(nothing.shown);
    EXPECT_EQ(selectedDiagram, -1);
    EXPECT_EQ(openInstance("ViewerWindow"), nullptr);
    EXPECT_TRUE(window->isEnabled());

    const ViewerVisit next = visitViewer([&] { doubleClickAt(rowCentre(1)); }, [](FormWindow&) {});
    EXPECT_TRUE(next.shown);
    EXPECT_EQ(selectedDiagram, 1);
}

INSTANTIATE_TEST_SUITE_P(AfterSelecting, NoRowDoubleClickTest, ::testing::Values(-1, 4),
                         [](const auto& info) {
                             return info.param < 0 ? std::string("NoRow")
                                                   : "Row" + std::to_string(info.param);
                         });

} // namespace
} // namespace korvanta::testing
