#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/test_window_definitions.h"

#include "picture/box/picture_box_definition.h"
#include "shell/test_hooks.h"
#include "tests/support/system_expectations.h"
#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/runtime_error.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QApplication>

namespace korvanta::testing {

namespace {

// A window whose picture box carries a record of a version no box reads.
void registerBrokenWindow() {
    registerWindowDefinition({.window = {.name = "BrokenWindow", .width = 100, .height = 100},
                              .elements = {{.name = "图片框1",
                                            .kind = ElementKind::PicBox,
                                            .settings = PicBoxSettings{.record = {3, 0, 0, 0}}}}});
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

TEST_F(WindowLifecycle, GotFocusComesOnceWithTheShowingBeforeTheOtherWindowsAreDisabled) {
    ASSERT_TRUE(openWindow("OwnerWindow"));
    FormWindow* owner = openInstance("OwnerWindow");
    bool ownerEnabledAtGotFocus = false;
    WindowDefinition modal = *findWindowDefinition("ModalWindow");
    modal.elements.front().bindings.push_back({event::gotFocus, [&](auto) {
                                                   recorder().events.push_back(
                                                       "ModalWindow:button:gotFocus");
                                                   ownerEnabledAtGotFocus = owner->isEnabled();
                                                   return std::optional<std::int32_t>();
                                               }});
    registerWindowDefinition(std::move(modal));
    bool activated = false;
    bool buttonFocused = false;
    whileModalIsOpen([&] {
        FormWindow* window = openInstance("ModalWindow");
        activated = QTest::qWaitForWindowActive(window, 5000);
        buttonFocused = window->element(0).widget->hasFocus();
        recorder().events.push_back("check");
    });
    ASSERT_TRUE(openWindow("ModalWindow", {}, true));
    EXPECT_TRUE(activated);
    EXPECT_TRUE(buttonFocused);
    EXPECT_TRUE(ownerEnabledAtGotFocus);
    const std::vector<std::string> expected = {"ModalWindow:created",
                                               "ModalWindow:moved",
                                               "ModalWindow:resized",
                                               "ModalWindow:button:gotFocus",
                                               "check",
                                               "ModalWindow:closing",
                                               "ModalWindow:destroying"};
    EXPECT_EQ(recorder().events, expected);
    registerTestForms();
}

TEST_F(WindowLifecycle, ClosingAnsweringZeroKeepsTheWindowOpen) {
    ASSERT_TRUE(openWindow("ModalWindow"));
    FormWindow* first = openInstance("ModalWindow");
    recorder().closingAnswer = 0;
    first->close();
    ASSERT_TRUE(processPostedEvents());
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

TEST_F(WindowLifecycle, WindowThatCannotBeBuiltDoesNotOpen) {
    EXPECT_FALSE(openWindow("NoSuchWindow"));
    registerBrokenWindow();
    EXPECT_FALSE(openWindow("BrokenWindow"));
    EXPECT_EQ(openInstance("BrokenWindow"), nullptr);
}

TEST_F(WindowLifecycle, StartupWindowThatCannotBeBuiltIsFatal) {
    registerBrokenWindow();
    echoAndDismissErrorBoxes();
    EXPECT_EXIT(
        openStartupWindow("BrokenWindow"), ::testing::ExitedWithCode(thisSystem::fatalExitCode),
        thisSystem::asDeathTestSeesIt(runtimeErrorText(runtimeMessage::startupWindowFailed, 0)) +
            "$");
}

TEST_F(WindowLifecycle, OpenWindowKeepsTheDefinitionItWasBuiltFromWhenItIsReplaced) {
    ASSERT_TRUE(openWindow("TabWindow"));
    WindowDefinition replacement = *findWindowDefinition("TabWindow");
    replacement.elements.erase(replacement.elements.begin()); // 编辑框1 goes, the others move up
    registerWindowDefinition(std::move(replacement));

    writeProperty("TabWindow", "编辑框2", property::text, std::string("2"));
    EXPECT_EQ(std::get<std::string>(readProperty("TabWindow", "编辑框2", property::text)), "2");
    EXPECT_EQ(std::get<std::string>(readProperty("TabWindow", "编辑框1", property::text)), "");
    FormWindow* open = openInstance("TabWindow");
    EXPECT_EQ(open->definition().elements.size(), 3U);

    open->close();
    ASSERT_TRUE(waitUntilClosed("TabWindow"));
    ASSERT_TRUE(openWindow("TabWindow"));
    EXPECT_EQ(openInstance("TabWindow")->definition().elements.size(), 2U);
    openInstance("TabWindow")->close();
    ASSERT_TRUE(waitUntilClosed("TabWindow"));
}

// The box stands at its defined rectangle first; AutoSize then fits it to the 592 x 72 banner and
// its border (2 pixels a side for a sunken border).
TEST_F(WindowLifecycle, AutoSizePictureBoxFitsItsPictureAsItIsCreated) {
    const PictureBoxDefinition autoSize{.border = 1, .displayMode = 3, .picture = bannerFile()};
    registerPictureWindow(autoSize, 5, 6, 10, 10);
    ASSERT_TRUE(openWindow("PictureWindow"));
    const auto read = [](int number) {
        return std::get<std::int32_t>(readProperty("PictureWindow", "图片框1", number));
    };
    EXPECT_EQ(read(property::left), 5);
    EXPECT_EQ(read(property::top), 6);
    EXPECT_EQ(read(property::width), 596);
    EXPECT_EQ(read(property::height), 76);
    openInstance("PictureWindow")->close();
    EXPECT_TRUE(waitUntilClosed("PictureWindow"));
}

} // namespace
} // namespace korvanta::testing
