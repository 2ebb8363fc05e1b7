#include "main_window_fixture.h"

#include "gallery/diagram_catalog.h"
#include "gallery/selected_diagram.h"
#include "picture/box/picture_box.h"
#include "toolkit/form_window.h"
#include "toolkit/window_instances.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace korvanta::testing {

namespace {

class ViewerWindowTest : public MainWindowTest {
  protected:
    // Double-clicks a row of the diagram list as a user does; `whileOpen` runs once the viewer
    // shows, inside the opening call, and then the viewer is closed with Esc.
    void doubleClickRow(int row, std::function<void(FormWindow& viewer)> whileOpen) {
        auto* list = static_cast<QTreeWidget*>(widget("超级列表框1"));
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            FormWindow* viewer = openInstance("ViewerWindow");
            if (viewer == nullptr || !viewer->isVisible()) {
                return;
            }
            poll.stop();
            whileOpen(*viewer);
            QTest::keyClick(viewer, Qt::Key_Escape);
        });
        poll.start();
        const QPoint position = list->visualItemRect(list->topLevelItem(row)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, position);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, position);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, position);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, position);
    }
};

TEST_F(ViewerWindowTest, ListShowsTheCatalogueRows) {
    auto* list = static_cast<QTreeWidget*>(widget("超级列表框1"));
    ASSERT_EQ(list->topLevelItemCount(), diagramCount);
    EXPECT_EQ(list->topLevelItem(2)->text(0), QString::fromUtf8("可控硅后级过流保护"));
    EXPECT_EQ(list->topLevelItem(1)->text(0),
              QString::fromUtf8("3525做的电子白金机（初级20T次级450T）"));
}

TEST_F(ViewerWindowTest, DoubleClickOnARowShowsItsDiagramInAModalViewer) {
    clickTab(2);
    for (const int row : {2, 5, 2}) {
        bool mainDisabledMeanwhile = false;
        std::size_t pictureBytes = 0;
        bool boxHoldsPicture = false;
        Qt::WindowFlags flags;
        QPoint viewerPosition;
        doubleClickRow(row, [&](FormWindow& viewer) {
            mainDisabledMeanwhile = !window->isEnabled();
            pictureBytes = std::get<std::vector<std::uint8_t>>(
                               readProperty("ViewerWindow", "图片框1", property::picture))
                               .size();
            auto* box = static_cast<PictureBox*>(viewer.element(0).widget);
            boxHoldsPicture = box->holdsPicture();
            flags = viewer.windowFlags();
            viewerPosition = viewer.frameGeometry().topLeft();
        });
        EXPECT_EQ(selectedDiagram, row);
        EXPECT_TRUE(mainDisabledMeanwhile);
        EXPECT_EQ(pictureBytes, diagramCatalog(row)->picture.size());
        EXPECT_TRUE(boxHoldsPicture);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(viewerPosition, screen.topLeft() + QPoint((screen.width() - 900) / 2,
                                                            (screen.height() - 588) / 2));
        EXPECT_EQ(openInstance("ViewerWindow"), nullptr);
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(currentPageOf(*window), 2);
    }
}

TEST_F(ViewerWindowTest, DoubleClickWithNoRowSelectedOpensNothing) {
    clickTab(2);
    auto* list = static_cast<QTreeWidget*>(widget("超级列表框1"));
    const QPoint belowTheRows(20, list->viewport()->height() - 5);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    EXPECT_EQ(selectedDiagram, -1);
    EXPECT_EQ(openInstance("ViewerWindow"), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
} // namespace korvanta::testing
