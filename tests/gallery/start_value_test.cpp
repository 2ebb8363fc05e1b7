#include "tests/support/viewer_fixture.h"

#include "gallery/selected_diagram.h"
#include "toolkit/window_lifecycle.h"

namespace korvanta::testing {

namespace {

// Alone in its program, so that no double-click of another test came before.
TEST_F(GalleryTest, SelectedDiagramIsZeroUntilTheFirstDoubleClick) {
    EXPECT_EQ(selectedDiagram, 0);
    clickTab(2);
    clickAt(rowCentre(4));
    press(Qt::Key_Down);
    EXPECT_EQ(selectedDiagram, 0);
    EXPECT_EQ(openInstance("ViewerWindow"), nullptr);
}

} // namespace
} // namespace korvanta::testing
