#include "tests/system_expectations.h"
#include "toolkit/default_gui_font.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// The test program makes the runtime as start-up does and sets nothing itself: whatever the
// application holds here comes from the runtime.
TEST(ToolkitRuntimeTest, SetsTheApplicationSettingsTheToolkitRestsOn) {
    // The last window closing must not end the program behind its own end rule.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    EXPECT_EQ(QApplication::font(), defaultGuiFont());
    // Where the system has a style or colours that the layout was not drawn for, the program
    // keeps to the ones it was.
    if (thisSystem::pinnedStyle != nullptr) {
        EXPECT_EQ(QApplication::style()->name(), thisSystem::pinnedStyle);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(QGuiApplication::styleHints()->colorScheme(), Qt::ColorScheme::Light);
#endif
    }
}

} // namespace
} // namespace korvanta
