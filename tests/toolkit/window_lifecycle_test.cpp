#include "main_window_fixture.h"
#include "test_windows.h"

#include "assets/assets.h"
#include "picture/box/picture_box_definition.h"
#include "picture/byte_block.h"
#include "shell/test_hooks.h"
#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/runtime_error.h"
#include "toolkit/tab_control.h"
#include "toolkit/tab_pages.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <functional>

namespace korvanta::testing {

namespace {

// A window whose picture box carries a record of a version no box reads.
void registerBrokenWindow() {
    WindowDefinition definition;
    definition.window.name = "BrokenWindow";
    definition.window.width = 100;
    definition.window.height = 100;
    ElementRecord box;
    box.name = "图片框1";
    box.kind = ElementKind::PicBox;
    box.settings = PicBoxSettings{{3, 0, 0, 0}};
    definition.elements = {box};
    registerWindowDefinition(std::move(definition));
}

// PictureWindow: 700 x 200, holding only the picture box 图片框1 at that rectangle.
void registerPictureWindow(const PictureBoxDefinition& settings, int left, int top, int width,
                           int height) {
    WindowDefinition definition;
    definition.window.name = "PictureWindow";
    definition.window.width = 700;
    definition.window.height = 200;
    ElementRecord box;
    box.name = "图片框1";
    box.kind = ElementKind::PicBox;
    box.left = left;
    box.top = top;
    box.width = width;
    box.height = height;
    box.settings = PicBoxSettings{serializePictureBoxDefinition(settings)};
    definition.elements = {box};
    registerWindowDefinition(std::move(definition));
}

// The banner bitmap, 592 x 72.
std::vector<std::uint8_t> bannerFile() {
    const ByteBlock banner = byteBlockFromStored(assets::bannerStored());
    return {banner.begin(), banner.end()};
}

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
        const std::vector<std::string> expected = {"ModalWindow:created", "ModalWindow:moved",
                                                   "ModalWindow:resized", "check",
                                                   "ModalWindow:closing", "returned"};
        EXPECT_EQ(recorder().events, expected);
        writeProperty("OwnerWindow", "", property::disabled, std::int32_t{0});
        owner->close();
        ASSERT_TRUE(waitUntilClosed("OwnerWindow"));
        registerTestWindows();
    }
}

// OwnerWindow has two candidates for the focus: the edit box, which activation picks first, and
// the list. Disabling a window takes its focus away; the list gets it back all the same.
TEST_F(WindowLifecycle, ElementThatHadTheFocusGetsItBackAfterTheModalWindow) {
    ASSERT_TRUE(openWindow("OwnerWindow"));
    FormWindow* owner = openInstance("OwnerWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
    QWidget* list = owner->element(*owner->elementIndex("列表1")).widget;
    ASSERT_NE(QApplication::focusWidget(), list);
    list->setFocus(Qt::TabFocusReason);
    whileModalIsOpen([] {});
    ASSERT_TRUE(openWindow("ModalWindow", "OwnerWindow", true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list; }, 2000))
        << "the focus is on "
        << qPrintable(QApplication::focusWidget() != nullptr
                          ? QApplication::focusWidget()->metaObject()->className()
                          : "nothing");
}

// A window minimised while the modal window was open is not brought back when it closes.
TEST_F(WindowLifecycle, WindowMinimisedMeanwhileStaysMinimisedAfterTheModalWindow) {
    WindowDefinition minimisable = *findWindowDefinition("OwnerWindow");
    minimisable.window.minimiseButton = true;
    registerWindowDefinition(std::move(minimisable));
    ASSERT_TRUE(openWindow("OwnerWindow"));
    FormWindow* owner = openInstance("OwnerWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
    whileModalIsOpen([owner] { owner->showMinimized(); });
    ASSERT_TRUE(openWindow("ModalWindow", "OwnerWindow", true));
    ASSERT_TRUE(processPostedEvents());
    EXPECT_TRUE(owner->isMinimized());
    EXPECT_NE(QApplication::activeWindow(), owner);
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

TEST_F(WindowLifecycle, CreatedComesBeforeShowingThenMovedAndResized) {
    whileModalIsOpen([] {});
    ASSERT_TRUE(openWindow("ModalWindow", {}, true));
    const std::vector<std::string> expected = {"ModalWindow:created", "ModalWindow:moved",
                                               "ModalWindow:resized", "ModalWindow:closing",
                                               "ModalWindow:destroying"};
    EXPECT_EQ(recorder().events, expected);
    EXPECT_FALSE(recorder().modalVisibleWhenCreated);
}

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
    registerTestWindows();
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
    registerTestWindows();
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

TEST_F(WindowLifecycle, PageChangeIsAskedForWithTheOldPageShowingAndCanBeRefused) {
    ASSERT_TRUE(openWindow("TabWindow"));
    FormWindow* window = openInstance("TabWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTabBar* bar = static_cast<TabControl*>(window->element(2).widget)->tabBar();
    QWidget* second = window->element(1).widget;
    const std::function<void()> userChanges[] = {
        [bar] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); },
        [bar] {
            bar->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(bar, Qt::Key_Right);
        },
    };
    for (const auto& changePage : userChanges) {
        recorder().events.clear();
        recorder().pageChangingAnswer = 0;
        changePage();
        EXPECT_EQ(currentPage(window->elements(), 2), 1);
        EXPECT_FALSE(second->isVisible());
        EXPECT_EQ(recorder().events, std::vector<std::string>{"TabWindow:pageChanging on page 1"});

        recorder().events.clear();
        recorder().pageChangingAnswer.reset();
        changePage();
        EXPECT_EQ(currentPage(window->elements(), 2), 2);
        EXPECT_TRUE(second->isVisible());
        EXPECT_TRUE(second->hasFocus());
        const std::vector<std::string> expected = {"TabWindow:pageChanging on page 1",
                                                   "TabWindow:pageChanged on page 2"};
        EXPECT_EQ(recorder().events, expected);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        ASSERT_EQ(currentPage(window->elements(), 2), 1);
    }
    window->close();
    EXPECT_TRUE(waitUntilClosed("TabWindow"));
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
    EXPECT_EXIT(openStartupWindow("BrokenWindow"), ::testing::ExitedWithCode(255),
                runtimeErrorText(runtimeMessage::startupWindowFailed, 0) + "$");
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

// The box stands at its defined rectangle first; AutoSize then fits it to the 592 x 72 banner and
// its border (2 pixels a side for a sunken border).
TEST_F(WindowLifecycle, AutoSizePictureBoxFitsItsPictureAsItIsCreated) {
    PictureBoxDefinition autoSize;
    autoSize.displayMode = 3;
    autoSize.border = 1;
    autoSize.picture = bannerFile();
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
    registerTestWindows();
}

TEST_F(WindowLifecycle, PropertiesOfAClosedWindow) {
    // Common properties give the defined values.
    EXPECT_EQ(std::get<std::int32_t>(readProperty("OwnerWindow", "列表1", property::left)), 10);
    EXPECT_EQ(std::get<std::int32_t>(readProperty("OwnerWindow", "编辑框1", property::top)), 220);
    EXPECT_EQ(std::get<std::int32_t>(readProperty("OwnerWindow", "", property::width)), 400);
    echoAndDismissErrorBoxes();
    EXPECT_EXIT(readProperty("OwnerWindow", "编辑框1", property::text),
                ::testing::ExitedWithCode(255),
                runtimeErrorText(runtimeMessage::windowNotLoaded, 0) + "$");
    EXPECT_EXIT(writeProperty("NoSuchWindow", "编辑框1", property::text, std::string("1")),
                ::testing::ExitedWithCode(255),
                runtimeErrorText(runtimeMessage::propertyWindowUnknown, 0) + "$");
}

} // namespace
} // namespace korvanta::testing
