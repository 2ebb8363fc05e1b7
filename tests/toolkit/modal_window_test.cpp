// A window opened modal disables the others until it is gone, then hands back what it took.
#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/test_window_definitions.h"

#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <string>
#include <vector>

namespace korvanta::testing {

TEST_F(WindowLifecycle, ModalOpenDisablesTheOtherWindowsAndRestoresTheirFormerState) {
    for (const bool ownerWasEnabled : {true, false}) {
        ASSERT_TRUE(openWindow("OwnerWindow"));
        FormWindow* owner = openInstance("OwnerWindow");
        writeProperty("OwnerWindow", "", property::disabled, std::int32_t{!ownerWasEnabled});
        bool ownerEnabledMeanwhile = true;
        bool enabledAgainBeforeDestruction = false;
        recorder().events.clear();
        whileModalIsOpen([&] {
            ownerEnabledMeanwhile = owner->isEnabled();
            recorder().events.push_back("check");
        });
        // Destroying sees the owner's state already restored.
        WindowDefinition modal = *findWindowDefinition("ModalWindow");
        std::erase_if(modal.window.bindings, [](const EventBinding& binding) {
            return binding.event == event::destroying;
        });
        modal.window.bindings.push_back({event::destroying, [&](auto) {
                                             enabledAgainBeforeDestruction =
                                                 owner->isEnabled() == ownerWasEnabled;
                                             return std::optional<std::int32_t>();
                                         }});
        registerWindowDefinition(std::move(modal));

        EXPECT_TRUE(openWindow("ModalWindow", "OwnerWindow", true));
        recorder().events.push_back("returned");

        EXPECT_FALSE(ownerEnabledMeanwhile);
        EXPECT_TRUE(enabledAgainBeforeDestruction);
        EXPECT_EQ(owner->isEnabled(), ownerWasEnabled);
        EXPECT_EQ(openInstance("ModalWindow"), nullptr) << "returned before the window was gone";
        const std::vector<std::string> expected = {"ModalWindow:created", "ModalWindow:moved",
                                                   "ModalWindow:resized", "check",
                                                   "ModalWindow:closing", "returned"};
        EXPECT_EQ(recorder().events, expected);
        writeProperty("OwnerWindow", "", property::disabled, std::int32_t{0});
        owner->close();
        ASSERT_TRUE(waitUntilClosed("OwnerWindow"));
        registerTestForms();
    }
}

TEST_F(WindowLifecycle, ModalOpenClosedByItsCreatedHandlerReturnsOnceTheWindowIsGone) {
    ASSERT_TRUE(openWindow("OwnerWindow"));
    QPointer<FormWindow> owner = openInstance("OwnerWindow");
    recorder().onModalCreated = [] { requestClose(*openInstance("ModalWindow")); };
    EXPECT_TRUE(openWindow("ModalWindow", {}, true));
    EXPECT_EQ(openInstance("ModalWindow"), nullptr);
    ASSERT_TRUE(owner);
    EXPECT_TRUE(owner->isEnabled());
}

TEST_F(WindowLifecycle, DisabledWindowIgnoresCloseRequestsWhileTheModalIsOpen) {
    ASSERT_TRUE(openWindow("OwnerWindow"));
    QPointer<FormWindow> owner = openInstance("OwnerWindow");
    bool openAfterRequests = false;
    whileModalIsOpen([&] {
        owner->close();
        // What the window manager's close box and Alt+F4 send.
        QCloseEvent fromWindowManager;
        QCoreApplication::sendEvent(owner->windowHandle(), &fromWindowManager);
        openAfterRequests = processPostedEvents() && owner &&
                            openInstance("OwnerWindow") == owner && owner->isVisible();
    });
    ASSERT_TRUE(openWindow("ModalWindow", {}, true));
    EXPECT_TRUE(openAfterRequests);
    ASSERT_TRUE(owner);
    EXPECT_TRUE(owner->isEnabled());
    owner->close();
    EXPECT_TRUE(waitUntilClosed("OwnerWindow"));
}

} // namespace korvanta::testing
