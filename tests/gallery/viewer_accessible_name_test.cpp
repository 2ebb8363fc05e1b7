// What a screen reader calls the viewer's picture box: the diagram it shows.
#include "tests/support/viewer_fixture.h"

#include "gallery/diagram_catalog.h"
#include "picture/box/picture_box.h"
#include "toolkit/gbk_text.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <string>
#include <vector>

namespace korvanta::testing {

namespace {

std::string rowTextInUtf8(int row) {
    return qStringFromGbk(diagramCatalog(row)->rowText).toStdString();
}

// One opening after another, so that a name left over from an earlier viewer shows.
TEST_F(GalleryTest, EachViewerNamesItsPictureBoxAfterTheRowItShows) {
    clickTab(2);
    std::vector<std::string> expected;
    std::vector<std::string> spoken;
    for (const int row : {2, 0, 5, 1, 4, 3}) {
        expected.push_back(rowTextInUtf8(row));
        std::string name = "(no accessible interface)";
        const ViewerVisit visit =
            visitViewer([&] { doubleClickAt(rowCentre(row)); },
                        [&](FormWindow& viewer) {
                            if (QAccessibleInterface* box =
                                    QAccessible::queryAccessibleInterface(&pictureBoxOf(viewer))) {
                                name = box->text(QAccessible::Name).toStdString();
                            }
                        });
        ASSERT_TRUE(visit.shown) << row;
        spoken.push_back(name);
    }
    EXPECT_EQ(spoken, expected);
    EXPECT_EQ(spoken.front(), "可控硅后级过流保护");
}

} // namespace

} // namespace korvanta::testing
