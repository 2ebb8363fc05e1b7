#include "tests/toolkit/test_window_definitions.h"

#include "tests/support/main_window_fixture.h"

#include "assets/assets.h"
#include "picture/byte_block.h"
#include "toolkit/form_window.h"
#include "toolkit/properties.h"
#include "toolkit/tab_pages.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QTimer>

namespace korvanta::testing {

namespace {

EventHandler recording(std::string name, std::optional<std::int32_t> Recorder::*answer = nullptr) {
    return [name, answer](std::span<const std::int32_t>) -> std::optional<std::int32_t> {
        recorder().events.push_back(name);
        return answer ? recorder().*answer : std::nullopt;
    };
}

// Records the page the tab control of TabWindow shows as the handler runs.
EventHandler recordingPage(std::string name, std::optional<std::int32_t> Recorder::*answer) {
    return [name, answer](std::span<const std::int32_t>) -> std::optional<std::int32_t> {
        FormWindow* window = openInstance("TabWindow");
        const int page = currentPage(window->elements(), *window->elementIndex("选择夹1"));
        recorder().events.push_back(name + " on page " + std::to_string(page));
        return answer ? recorder().*answer : std::nullopt;
    };
}

std::optional<std::int32_t> listDoubleClicked(std::span<const std::int32_t> arguments) {
    Recorder& seen = recorder();
    seen.events.push_back("OwnerWindow:doubleClick");
    seen.doubleClickArguments.assign(arguments.begin(), arguments.end());
    seen.selectedIndexSeen =
        std::get<std::int32_t>(readProperty("OwnerWindow", "列表1", property::selectedIndex));
    if (seen.doubleClickOpensModal) {
        openWindow("ModalWindow", "OwnerWindow", true);
        seen.events.push_back("OwnerWindow:modalReturned");
    }
    return seen.doubleClickAnswer;
}

WindowDefinition ownerWindow() {
    WindowDefinition definition;
    definition.window.name = "OwnerWindow";
    definition.window.caption = "Owner";
    definition.window.width = 400;
    definition.window.height = 300;
    ElementRecord list;
    list.name = "列表1";
    list.kind = ElementKind::ListView;
    list.left = 10;
    list.top = 10;
    list.width = 300;
    list.height = 200;
    list.tabStop = true;
    list.bindings = {{event::doubleClick, listDoubleClicked}};
    list.settings = ListViewSettings{{{"Rows", 200}}, {"zero", "one", "two"}};
    ElementRecord box;
    box.name = "编辑框1";
    box.kind = ElementKind::EditBox;
    box.left = 10;
    box.top = 220;
    box.width = 200;
    box.height = 24;
    box.tabStop = true;
    box.settings = EditBoxSettings{};
    ElementRecord label;
    label.name = "标签1";
    label.kind = ElementKind::Label;
    label.left = 220;
    label.top = 220;
    label.width = 96;
    label.height = 24;
    label.bindings = {{event::leftButtonDown, recording("OwnerWindow:标签1:leftButtonDown")}};
    label.settings = LabelSettings{"Label"};
    definition.window.bindings = {{event::leftButtonDown, recording("OwnerWindow:leftButtonDown")}};
    definition.elements = {list, box, label};
    return definition;
}

WindowDefinition modalWindow() {
    WindowDefinition definition;
    definition.window.name = "ModalWindow";
    definition.window.caption = "Modal";
    definition.window.width = 200;
    definition.window.height = 100;
    definition.window.bindings = {
        {event::created,
         [](std::span<const std::int32_t>) -> std::optional<std::int32_t> {
             recorder().events.push_back("ModalWindow:created");
             recorder().modalVisibleWhenCreated =
                 std::get<std::int32_t>(readProperty("ModalWindow", "", property::visible)) != 0;
             if (recorder().onModalCreated) {
                 recorder().onModalCreated();
             }
             return std::nullopt;
         }},
        {event::moved, recording("ModalWindow:moved")},
        {event::resized, recording("ModalWindow:resized")},
        {event::closing, recording("ModalWindow:closing", &Recorder::closingAnswer)},
        {event::destroying, recording("ModalWindow:destroying")},
    };
    ElementRecord button;
    button.name = "按钮1";
    button.kind = ElementKind::Button;
    button.left = 10;
    button.top = 10;
    button.width = 80;
    button.height = 30;
    button.tabStop = true;
    button.settings = ButtonSettings{"OK", false, {}};
    definition.elements = {button};
    return definition;
}

WindowDefinition tabWindow() {
    WindowDefinition definition;
    definition.window.name = "TabWindow";
    definition.window.width = 300;
    definition.window.height = 200;
    ElementRecord first;
    first.name = "编辑框1";
    first.kind = ElementKind::EditBox;
    first.parentTab = "选择夹1";
    first.page = 1;
    first.left = 10;
    first.top = 40;
    first.width = 100;
    first.height = 24;
    first.tabStop = true;
    first.settings = EditBoxSettings{};
    ElementRecord second = first;
    second.name = "编辑框2";
    second.page = 2;
    ElementRecord tab;
    tab.name = "选择夹1";
    tab.kind = ElementKind::Tab;
    tab.width = 280;
    tab.height = 150;
    tab.bindings = {{event::pageChanging,
                     recordingPage("TabWindow:pageChanging", &Recorder::pageChangingAnswer)},
                    {event::pageChanged, recordingPage("TabWindow:pageChanged", nullptr)}};
    tab.settings = TabSettings{{"One", "Two"}};
    definition.elements = {first, second, tab};
    return definition;
}

} // namespace

Recorder& recorder() {
    static Recorder held;
    return held;
}

void registerTestForms() {
    recorder() = Recorder{};
    registerWindowDefinition(ownerWindow());
    registerWindowDefinition(modalWindow());
    registerWindowDefinition(tabWindow());
}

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

std::vector<std::uint8_t> bannerFile() {
    const ByteBlock banner = byteBlockFromStored(assets::bannerStored());
    return {banner.begin(), banner.end()};
}

void WindowLifecycle::SetUp() {
    registerTestForms();
}

void WindowLifecycle::TearDown() {
    for (const char* name : {"ModalWindow", "OwnerWindow"}) {
        if (FormWindow* open = openInstance(name)) {
            recorder().closingAnswer.reset();
            open->close();
            EXPECT_TRUE(waitUntilClosed(name));
        }
    }
}

void WindowLifecycle::whileModalIsOpen(std::function<void()> check) {
    recorder().onModalCreated = [check] {
        QTimer::singleShot(0, [check] {
            check();
            openInstance("ModalWindow")->close();
        });
    };
}

} // namespace korvanta::testing
