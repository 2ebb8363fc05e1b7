#include "tests/support/viewer_fixture.h"

#include "gallery/selected_diagram.h"
#include "picture/box/picture_box.h"
#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/window_lifecycle.h"

#include <QPointer>

namespace korvanta::testing {

namespace {

// Where the viewer's 896 x 560 box draws each diagram, fitted and centred.
struct PlacedDiagram {
    int row;
    QRect drawnAt;
};

const PlacedDiagram placedDiagrams[] = {
    {0, {0, 62, 896, 435}},    {1, {105, 64, 685, 432}}, {2, {75, 0, 746, 560}},
    {3, {292, 168, 311, 224}}, {4, {0, 3, 896, 553}},    {5, {149, 153, 598, 254}},
};

class DiagramRowTest : public GalleryTest, public ::testing::WithParamInterface<PlacedDiagram> {};

TEST_P(DiagramRowTest, DoubleClickShowsTheRowsPictureFittedAndCentred) {
    const PlacedDiagram& diagram = GetParam();
    clickTab(2);
    std::vector<std::uint8_t> bytes;
    QRect drawn;
    const ViewerVisit visit = visitViewer([&] { doubleClickAt(rowCentre(diagram.row)); },
                                          [&](FormWindow& viewer) {
                                              bytes = viewerPictureBytes();
                                              drawn =
                                                  rectangleOfPaintedPicture(pictureBoxOf(viewer));
                                          });
    ASSERT_TRUE(visit.shown);
    EXPECT_EQ(selectedDiagram, diagram.row);
    EXPECT_TRUE(bytes == cataloguePictureBytes(diagram.row));
    EXPECT_EQ(drawn, diagram.drawnAt);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, DiagramRowTest, ::testing::ValuesIn(placedDiagrams),
                         [](const auto& info) { return "Row" + std::to_string(info.param.row); });

// The first viewer is gone before the second opens, and changes made to it do not reach the
// second.
TEST_F(GalleryTest, SameRowTwiceBuildsTwoSeparateViewersWithTheSamePicture) {
    clickTab(2);
    const PlacedDiagram& diagram = placedDiagrams[4];
    QPointer<FormWindow> first;
    std::vector<std::uint8_t> firstBytes;
    QRect firstDrawnAfterChanges;
    const ViewerVisit firstVisit =
        visitViewer([&] { doubleClickAt(rowCentre(diagram.row)); },
                    [&](FormWindow& viewer) {
                        first = &viewer;
                        firstBytes = viewerPictureBytes();
                        constexpr std::int32_t red = 0x0000FF, topLeft = 0;
                        writeProperty("ViewerWindow", "图片框1", property::backgroundColor, red);
                        writeProperty("ViewerWindow", "图片框1", property::displayMode, topLeft);
                        firstDrawnAfterChanges = rectangleOfPaintedPicture(pictureBoxOf(viewer));
                    });
    ASSERT_TRUE(firstVisit.shown);
    EXPECT_EQ(firstDrawnAfterChanges, QRect(0, 0, 896, 560)) << "the red background";
    EXPECT_TRUE(first.isNull()) << "the first viewer outlived its closing";

    std::vector<std::uint8_t> secondBytes;
    QRect drawn;
    const ViewerVisit secondVisit =
        visitViewer([&] { doubleClickAt(rowCentre(diagram.row)); },
                    [&](FormWindow& viewer) {
                        secondBytes = viewerPictureBytes();
                        drawn = rectangleOfPaintedPicture(pictureBoxOf(viewer));
                    });
    ASSERT_TRUE(secondVisit.shown);
    EXPECT_TRUE(firstBytes == cataloguePictureBytes(diagram.row));
    EXPECT_TRUE(secondBytes == firstBytes);
    EXPECT_EQ(drawn, diagram.drawnAt);
}

class OutOfRangeDiagramTest : public GalleryTest, public ::testing::WithParamInterface<int> {};

TEST_P(OutOfRangeDiagramTest, ViewerOpensWithAnEmptyBoxInTheFaceColour) {
    selectedDiagram = GetParam();
    bool holdsPicture = true;
    std::vector<std::uint8_t> bytes{1};
    QRect drawn{0, 0, 1, 1};
    const ViewerVisit visit = visitViewer([] { openWindow("ViewerWindow", {}, true); },
                                          [&](FormWindow& viewer) {
                                              holdsPicture = pictureBoxOf(viewer).holdsPicture();
                                              bytes = viewerPictureBytes();
                                              drawn =
                                                  rectangleOfPaintedPicture(pictureBoxOf(viewer));
                                          });
    ASSERT_TRUE(visit.shown);
    EXPECT_FALSE(holdsPicture);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(drawn.isNull()) << "painted other than the face colour within " << drawn.x() << ","
                                << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    EXPECT_EQ(selectedDiagram, GetParam());
}

INSTANTIATE_TEST_SUITE_P(SelectedDiagram, OutOfRangeDiagramTest, ::testing::Values(6, -7, -1),
                         [](const auto& info) {
                             return info.param < 0 ? "Minus" + std::to_string(-info.param)
                                                   : std::to_string(info.param);
                         });

} // namespace
} // namespace korvanta::testing
