#include "tests/support/system_expectations.h"
#include "toolkit/default_gui_font.h"

#include <QApplication>
#include <QStyle>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// The test program makes the runtime as start-up does and sets nothing itself: whatever the
// application holds here comes from the runtime.
TEST(ToolkitRuntimeTest, SetsTheApplicationSettingsTheToolkitRestsOn) {
    // The last window closing must not end the program behind its own end rule.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    EXPECT_EQ(QApplication::font(), defaultGuiFont());
    // Where the system has a style that the layout was not drawn for, the program keeps to the
    // one it was. (Its light colours cannot be seen here: the offscreen platform has no dark
    // mode, and answers any request of a colour scheme with none.)
    if (thisSystem::pinnedStyle != nullptr) {
        EXPECT_EQ(QApplication::style()->name(), thisSystem::pinnedStyle);
    }
}

} // namespace
} // namespace korvanta
