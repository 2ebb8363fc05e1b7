// Properties read and written by window and element name, of open and closed windows.
#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/test_window_definitions.h"

#include "shell/test_hooks.h"
#include "tests/support/system_expectations.h"
#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/runtime_error.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <string>
#include <vector>

namespace korvanta::testing {

// Each property of the picture box, written through the toolkit, reads back as the box keeps it.
TEST_F(WindowLifecycle, PictureBoxPropertiesReadBackAsTheBoxKeepsThem) {
    registerPictureWindow({}, 0, 0, 100, 100);
    ASSERT_TRUE(openWindow("PictureWindow"));

    const std::vector<std::uint8_t> bannerBytes = bannerFile();
    struct Case {
        int number;
        PropertyValue written;
        PropertyValue read;
    };
    const Case cases[] = {
        {property::border, 3, 3},
        {property::border, 9, 5},
        {property::backgroundColor, 0x00123456, 0x00123456},
        {property::displayMode, 2, 2},
        {property::displayMode, 3, 2},
        {property::playAnimation, 0, 0},
        {property::picture, bannerBytes, bannerBytes},
        {property::picture, std::string("no bytes"), std::vector<std::uint8_t>()},
        {property::dataSource, std::string("a"), std::string("a")},
        {property::dataColumn, std::string("b"), std::string("b")},
    };
    for (const Case& c : cases) {
        writeProperty("PictureWindow", "图片框1", c.number, c.written);
        EXPECT_EQ(readProperty("PictureWindow", "图片框1", c.number), c.read) << c.number;
    }
    openInstance("PictureWindow")->close();
    EXPECT_TRUE(waitUntilClosed("PictureWindow"));
}

TEST_F(WindowLifecycle, WindowTagIsTheDefinedOneUntilTheOpenWindowIsGivenAnother) {
    WindowDefinition definition = *findWindowDefinition("OwnerWindow");
    definition.window.tag = "defined";
    registerWindowDefinition(std::move(definition));
    const auto tag = [] {
        return std::get<std::string>(readProperty("OwnerWindow", "", property::tag));
    };
    EXPECT_EQ(tag(), "defined");
    ASSERT_TRUE(openWindow("OwnerWindow"));
    EXPECT_EQ(tag(), "defined");
    writeProperty("OwnerWindow", "", property::tag, std::string("written"));
    EXPECT_EQ(tag(), "written");

    openInstance("OwnerWindow")->close();
    ASSERT_TRUE(waitUntilClosed("OwnerWindow"));
    EXPECT_EQ(tag(), "defined");
    registerTestForms();
}

TEST_F(WindowLifecycle, PropertiesOfAClosedWindow) {
    // Common properties give the defined values.
    EXPECT_EQ(std::get<std::int32_t>(readProperty("OwnerWindow", "列表1", property::left)), 10);
    EXPECT_EQ(std::get<std::int32_t>(readProperty("OwnerWindow", "编辑框1", property::top)), 220);
    EXPECT_EQ(std::get<std::int32_t>(readProperty("OwnerWindow", "", property::width)), 400);
    echoAndDismissErrorBoxes();
    EXPECT_EXIT(
        readProperty("OwnerWindow", "编辑框1", property::text),
        ::testing::ExitedWithCode(thisSystem::fatalExitCode),
        thisSystem::asDeathTestSeesIt(runtimeErrorText(runtimeMessage::windowNotLoaded, 0)) + "$");
    EXPECT_EXIT(
        writeProperty("NoSuchWindow", "编辑框1", property::text, std::string("1")),
        ::testing::ExitedWithCode(thisSystem::fatalExitCode),
        thisSystem::asDeathTestSeesIt(runtimeErrorText(runtimeMessage::propertyWindowUnknown, 0)) +
            "$");
}

} // namespace korvanta::testing
