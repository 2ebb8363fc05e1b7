// A window opens minimised, maximised or normal, as its definition says; hiding and showing it
// fire their events.
#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/event_window_fixture.h"
#include "tests/toolkit/test_window_definitions.h"

#include "toolkit/form_window.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

namespace korvanta::testing {

TEST_F(WindowLifecycle, WindowIsShownInTheStateItsDefinitionGives) {
    for (const WindowShowState state :
         {WindowShowState::Normal, WindowShowState::Minimized, WindowShowState::Maximized}) {
        WindowDefinition definition = *findWindowDefinition("TabWindow");
        definition.window.showState = state;
        registerWindowDefinition(std::move(definition));
        ASSERT_TRUE(openWindow("TabWindow"));
        FormWindow* window = openInstance("TabWindow");
        EXPECT_EQ(window->isMinimized(), state == WindowShowState::Minimized);
        EXPECT_EQ(window->isMaximized(), state == WindowShowState::Maximized);
        window->close();
        ASSERT_TRUE(waitUntilClosed("TabWindow"));
    }
    registerTestForms();
}

TEST_F(InputEvents, HidingAndShowingFireTheirEventsButClosingDoesNot) {
    takeFired();
    window->hide();
    window->show();
    EXPECT_EQ(takeFired(), (std::vector<Fired>{{"window:hidden", {}}, {"window:shown", {}}}));
    window->close();
    ASSERT_TRUE(waitUntilClosed("EventWindow"));
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
}

} // namespace korvanta::testing
