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
    const ElementRecord list{.name = "列表1",
                             .kind = ElementKind::ListView,
                             .left = 10,
                             .top = 10,
                             .width = 300,
                             .height = 200,
                             .tabStop = true,
                             .bindings = {{event::doubleClick, listDoubleClicked}},
                             .settings =
                                 ListViewSettings{.columns = {{.caption = "Rows", .width = 200}},
                                                  .rows = {"zero", "one", "two"}}};
    const ElementRecord box{.name = "编辑框1",
                            .kind = ElementKind::EditBox,
                            .left = 10,
                            .top = 220,
                            .width = 200,
                            .height = 24,
                            .tabStop = true,
                            .settings = EditBoxSettings{}};
    const ElementRecord label{
        .name = "标签1",
        .kind = ElementKind::Label,
        .left = 220,
        .top = 220,
        .width = 96,
        .height = 24,
        .bindings = {{event::leftButtonDown, recording("OwnerWindow:标签1:leftButtonDown")}},
        .settings = LabelSettings{.caption = "Label"}};
    return {
        .window = {.name = "OwnerWindow",
                   .caption = "Owner",
                   .width = 400,
                   .height = 300,
                   .bindings = {{event::leftButtonDown, recording("OwnerWindow:leftButtonDown")}}},
        .elements = {list, box, label}};
}

WindowDefinition modalWindow() {
    std::vector<EventBinding> bindings = {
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
    const ElementRecord button{.name = "按钮1",
                               .kind = ElementKind::Button,
                               .left = 10,
                               .top = 10,
                               .width = 80,
                               .height = 30,
                               .tabStop = true,
                               .settings = ButtonSettings{.caption = "OK"}};
    return {.window = {.name = "ModalWindow",
                       .caption = "Modal",
                       .width = 200,
                       .height = 100,
                       .bindings = std::move(bindings)},
            .elements = {button}};
}

WindowDefinition tabWindow() {
    const ElementRecord first{.name = "编辑框1",
                              .kind = ElementKind::EditBox,
                              .parentTab = "选择夹1",
                              .page = 1,
                              .left = 10,
                              .top = 40,
                              .width = 100,
                              .height = 24,
                              .tabStop = true,
                              .settings = EditBoxSettings{}};
    ElementRecord second = first;
    second.name = "编辑框2";
    second.page = 2;
    const ElementRecord tab{
        .name = "选择夹1",
        .kind = ElementKind::Tab,
        .width = 280,
        .height = 150,
        .bindings = {{event::pageChanging,
                      recordingPage("TabWindow:pageChanging", &Recorder::pageChangingAnswer)},
                     {event::pageChanged, recordingPage("TabWindow:pageChanged", nullptr)}},
        .settings = TabSettings{.pageCaptions = {"One", "Two"}}};
    return {.window = {.name = "TabWindow", .width = 300, .height = 200},
            .elements = {first, second, tab}};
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
    registerWindowDefinition(
        {.window = {.name = "PictureWindow", .width = 700, .height = 200},
         .elements = {
             {.name = "图片框1",
              .kind = ElementKind::PicBox,
              .left = left,
              .top = top,
              .width = width,
              .height = height,
              .settings = PicBoxSettings{.record = serializePictureBoxDefinition(settings)}}}});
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
