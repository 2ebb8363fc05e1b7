#include "toolkit/element_factory.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// The test program makes the runtime as start-up does and sets nothing itself: whatever the
// application holds here comes from the runtime.
TEST(ToolkitRuntimeTest, SetsTheApplicationSettingsTheToolkitRestsOn) {
    // The last window closing must not end the program behind its own end rule.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    EXPECT_EQ(QApplication::font(), defaultGuiFont());
}

} // namespace
} // namespace korvanta
