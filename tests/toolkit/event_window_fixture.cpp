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
    WindowDefinition definition;
    definition.window.name = "EventWindow";
    definition.window.width = 300;
    definition.window.height = 200;
    definition.window.bindings = {
        recording(event::moved, "window:moved"), recording(event::resized, "window:resized"),
        recording(event::shown, "window:shown"), recording(event::hidden, "window:hidden")};
    ElementRecord box;
    box.name = "编辑框1";
    box.kind = ElementKind::EditBox;
    box.left = 10;
    box.top = 10;
    box.width = 200;
    box.height = 30;
    box.tabStop = true;
    box.settings = EditBoxSettings{};
    box.bindings = {recording(event::keyDown, "box:keyDown"), recording(event::keyUp, "box:keyUp"),
                    recording(event::character, "box:character"),
                    recording(event::wheel, "box:wheel"),
                    recording(event::pointerMoved, "box:pointerMoved")};
    ElementRecord unbound = box;
    unbound.name = "编辑框2";
    unbound.top = 50;
    unbound.bindings = {};
    ElementRecord label;
    label.name = "标签1";
    label.kind = ElementKind::Label;
    label.top = 90;
    label.width = 100;
    label.height = 20;
    label.settings = LabelSettings{"label"};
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
