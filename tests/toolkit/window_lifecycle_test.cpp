#include "main_window_fixture.h"
#include "test_windows.h"

#include "toolkit/form_window.h"
#include "toolkit/window_instances.h"
#include "toolkit/window_registry.h"

#include <QTimer>
#include <functional>

namespace korvanta::testing {

namespace {

class WindowLifecycle : public ::testing::Test {
  protected:
    void SetUp() override { registerTestWindows(); }

    void TearDown() override {
        for (const char* name : {"ModalWindow", "OwnerWindow"}) {
            if (FormWindow* open = openInstance(name)) {
                recorder().closingAnswer.reset();
                open->close();
                EXPECT_TRUE(waitUntilClosed(name));
            }
        }
    }

    // Once the modal window is up (its nested loop running), runs the check, then closes the
    // window as its close box does.
    static void whileModalIsOpen(std::function<void()> check) {
        recorder().onModalCreated = [check] {
            QTimer::singleShot(0, [check] {
                check();
                openInstance("ModalWindow")->close();
            });
        };
    }
};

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
        EXPECT_EQ(recorder().events.back(), "returned");
        owner->close();
        ASSERT_TRUE(waitUntilClosed("OwnerWindow"));
        registerTestWindows();
    }
}

TEST_F(WindowLifecycle, CreatedComesBeforeShowingThenMovedAndResized) {
    whileModalIsOpen([] {});
    ASSERT_TRUE(openWindow("ModalWindow", {}, true));
    const std::vector<std::string> expected = {"ModalWindow:created", "ModalWindow:moved",
                                               "ModalWindow:resized", "ModalWindow:closing",
                                               "ModalWindow:destroying"};
    EXPECT_EQ(recorder().events, expected);
    EXPECT_FALSE(recorder().modalVisibleWhenCreated);
}

TEST_F(WindowLifecycle, ClosingAnsweringZeroKeepsTheWindowOpen) {
    ASSERT_TRUE(openWindow("ModalWindow"));
    FormWindow* first = openInstance("ModalWindow");
    recorder().closingAnswer = 0;
    first->close();
    QTest::qWait(20);
    EXPECT_EQ(openInstance("ModalWindow"), first);
    EXPECT_TRUE(first->isVisible());

    recorder().closingAnswer = 1;
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(waitUntilClosed("ModalWindow"));
    const std::vector<std::string> expected = {"ModalWindow:created", "ModalWindow:moved",
                                               "ModalWindow:resized", "ModalWindow:closing",
                                               "ModalWindow:closing", "ModalWindow:destroying"};
    EXPECT_EQ(recorder().events, expected);
}

TEST_F(WindowLifecycle, OpeningAnOpenWindowBuildsNothingAndReopeningBuildsAfresh) {
    ASSERT_TRUE(openWindow("OwnerWindow"));
    FormWindow* first = openInstance("OwnerWindow");
    writeProperty("OwnerWindow", "编辑框1", property::text, std::string("kept"));
    ASSERT_TRUE(openWindow("OwnerWindow"));
    EXPECT_EQ(openInstance("OwnerWindow"), first);
    EXPECT_EQ(std::get<std::string>(readProperty("OwnerWindow", "编辑框1", property::text)),
              "kept");

    first->close();
    ASSERT_TRUE(waitUntilClosed("OwnerWindow"));
    ASSERT_TRUE(openWindow("OwnerWindow"));
    EXPECT_EQ(std::get<std::string>(readProperty("OwnerWindow", "编辑框1", property::text)), "");
}

TEST_F(WindowLifecycle, UnknownWindowDoesNotOpen) {
    EXPECT_FALSE(openWindow("NoSuchWindow"));
}

} // namespace
} // namespace korvanta::testing
