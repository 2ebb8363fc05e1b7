#include "tests/toolkit/event_window_fixture.h"

#include "tests/support/main_window_fixture.h"

#include "toolkit/toolkit.h"
#include "toolkit/window_definition.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <span>

namespace korvanta::testing {

namespace {

EventBinding recording(int event, std::string what) {
    return {event, [event, what](std::span<const std::int32_t> arguments) {
                fired().push_back({what, {arguments.begin(), arguments.end()}});
                if (event == event::character && arguments.front() == refusedCharacter()) {
                    return std::optional<std::int32_t>(0);
                }
                return answer();
            }};
}

void registerEventWindow() {
    WindowDefinition definition{
        .window = {.name = "EventWindow",
                   .width = 300,
                   .height = 200,
                   .bindings = {recording(event::moved, "window:moved"),
                                recording(event::resized, "window:resized"),
                                recording(event::shown, "window:shown"),
                                recording(event::hidden, "window:hidden")}}};
    const ElementRecord box{.name = "编辑框1",
                            .kind = ElementKind::EditBox,
                            .left = 10,
                            .top = 10,
                            .width = 200,
                            .height = 30,
                            .tabStop = true,
                            .bindings = {recording(event::keyDown, "box:keyDown"),
                                         recording(event::keyUp, "box:keyUp"),
                                         recording(event::character, "box:character"),
                                         recording(event::wheel, "box:wheel"),
                                         recording(event::pointerMoved, "box:pointerMoved")},
                            .settings = EditBoxSettings{}};
    ElementRecord unbound = box;
    unbound.name = "编辑框2";
    unbound.top = 50;
    unbound.bindings = {};
    const ElementRecord label{.name = "标签1",
                              .kind = ElementKind::Label,
                              .top = 90,
                              .width = 100,
                              .height = 20,
                              .settings = LabelSettings{.caption = "label"}};
    // Takes the focus only when given it, so that the other tests never see its events.
    ElementRecord tracked = unbound;
    tracked.name = "编辑框3";
    tracked.top = 130;
    tracked.tabStop = false;
    tracked.bindings = {recording(event::gotFocus, "tracked:gotFocus"),
                        recording(event::lostFocus, "tracked:lostFocus"),
                        recording(event::leftButtonDown, "tracked:leftButtonDown"),
                        recording(event::leftButtonUp, "tracked:leftButtonUp"),
                        recording(event::rightButtonDown, "tracked:rightButtonDown"),
                        recording(event::rightButtonUp, "tracked:rightButtonUp")};
    definition.elements = {box, unbound, label, tracked};
    registerWindowDefinition(std::move(definition));
}

} // namespace

void PrintTo(const Fired& event, std::ostream* out) {
    *out << event.what;
    for (std::int32_t argument : event.arguments) {
        *out << ' ' << argument;
    }
}

std::vector<Fired>& fired() {
    static std::vector<Fired> all;
    return all;
}

std::optional<std::int32_t>& answer() {
    static std::optional<std::int32_t> held;
    return held;
}

std::optional<std::int32_t>& refusedCharacter() {
    static std::optional<std::int32_t> code;
    return code;
}

void InputEvents::SetUp() {
    fired().clear();
    answer().reset();
    refusedCharacter().reset();
    registerEventWindow();
    ASSERT_TRUE(openWindow("EventWindow"));
    window = openInstance("EventWindow");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    box = static_cast<QLineEdit*>(window->element(0).widget);
    box->setFocus();
    QCoreApplication::processEvents();
}

void InputEvents::TearDown() {
    if (openInstance("EventWindow") != nullptr) {
        window->close();
        EXPECT_TRUE(waitUntilClosed("EventWindow"));
    }
}

} // namespace korvanta::testing
