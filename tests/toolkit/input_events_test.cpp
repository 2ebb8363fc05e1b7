// The events no handler of the program uses, raised for a window that binds them all: moved and
// resized on every real change, shown and hidden, keys and characters, the wheel and the pointer
// moving with no button held. Keys reach the element that holds the focus.
#include "main_window_fixture.h"

#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_instances.h"
#include "toolkit/window_registry.h"

#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace korvanta::testing {
namespace {

struct Raised {
    std::string what; // "<element or window>:<event>"
    std::vector<std::int32_t> arguments;
    bool operator==(const Raised&) const = default;
};

void PrintTo(const Raised& event, std::ostream* out) {
    *out << event.what;
    for (std::int32_t argument : event.arguments) {
        *out << ' ' << argument;
    }
}

std::vector<Raised>& raised() {
    static std::vector<Raised> all;
    return all;
}

// What each handler answers: none, or 0 to keep the input from the element.
std::optional<std::int32_t>& answer() {
    static std::optional<std::int32_t> held;
    return held;
}

EventBinding recording(int event, std::string what) {
    return {event, [what](std::span<const std::int32_t> arguments) {
                raised().push_back({what, {arguments.begin(), arguments.end()}});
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
    definition.elements = {box, unbound, label};
    registerWindowDefinition(std::move(definition));
}

class InputEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        raised().clear();
        answer().reset();
        registerEventWindow();
        ASSERT_TRUE(openWindow("EventWindow"));
        window = openInstance("EventWindow");
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        box = static_cast<QLineEdit*>(window->element(0).widget);
        box->setFocus();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        if (openInstance("EventWindow") != nullptr) {
            window->close();
            EXPECT_TRUE(waitUntilClosed("EventWindow"));
        }
    }

    // What was raised since the last call.
    std::vector<Raised> takeRaised() { return std::exchange(raised(), {}); }

    FormWindow* window = nullptr;
    QLineEdit* box = nullptr;
};

TEST_F(InputEvents, OpeningRaisesMovedResizedAndShownOnce) {
    const std::vector<Raised> expected = {
        {"window:moved", {}}, {"window:resized", {}}, {"window:shown", {}}};
    EXPECT_EQ(takeRaised(), expected);
}

TEST_F(InputEvents, EveryRealMoveAndResizeRaisesItsEvent) {
    takeRaised();
    const QRect outer = window->frameGeometry();
    writeProperty("EventWindow", "", property::left, outer.x() + 15);
    QTest::qWait(20);
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"window:moved", {}}}));

    window->setFixedSize(window->width() + 10, window->height());
    QTest::qWait(20);
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"window:resized", {}}}));

    window->move(window->frameGeometry().topLeft()); // no change
    QTest::qWait(20);
    EXPECT_EQ(takeRaised(), std::vector<Raised>{});
}

TEST_F(InputEvents, HidingAndShowingRaiseTheirEventsButClosingDoesNot) {
    takeRaised();
    window->hide();
    window->show();
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"window:hidden", {}}, {"window:shown", {}}}));
    window->close();
    ASSERT_TRUE(waitUntilClosed("EventWindow"));
    EXPECT_EQ(takeRaised(), std::vector<Raised>{});
}

TEST_F(InputEvents, KeyRaisesKeyDownCharacterAndKeyUpWithTheGbkCode) {
    takeRaised();
    QTest::keyClick(box, Qt::Key_A);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_F5, Qt::ControlModifier);
        QCoreApplication::sendEvent(box, &key);
    }
    QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("电"));
    QCoreApplication::sendEvent(box, &chinese);
    const std::vector<Raised> expected = {
        {"box:keyDown", {Qt::Key_A, 0}},
        {"box:character", {'a'}},
        {"box:keyUp", {Qt::Key_A, 0}},
        {"box:keyDown", {Qt::Key_F5, keyState::ctrl}},
        {"box:keyUp", {Qt::Key_F5, keyState::ctrl}},
        {"box:keyDown", {0, 0}},
        {"box:character", {0xB5E7}}, // 电
    };
    EXPECT_EQ(takeRaised(), expected);
    EXPECT_EQ(gbkFromQString(box->text()), "a\xB5\xE7");
}

TEST_F(InputEvents, AnswerOfZeroKeepsTheKeyFromTheElement) {
    answer() = 0;
    QTest::keyClick(box, Qt::Key_B);
    EXPECT_EQ(box->text(), QString());
    // The window's own keys are its before anything is raised.
    takeRaised();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(takeRaised(), std::vector<Raised>{});
    EXPECT_EQ(QApplication::focusWidget(), window->element(1).widget);
}

TEST_F(InputEvents, WheelRaisesItsDistanceAndKeyState) {
    takeRaised();
    const QPointF at(20, 10);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"box:wheel", {-120, keyState::ctrl}}}));
}

TEST_F(InputEvents, PointerMovingWithNoButtonHeldIsTrackedWhereItIsBound) {
    EXPECT_TRUE(box->hasMouseTracking());
    EXPECT_FALSE(window->element(2).widget->hasMouseTracking());
    EXPECT_FALSE(window->hasMouseTracking());
    takeRaised();
    QTest::mouseMove(box, QPoint(30, 12));
    const std::vector<Raised> seen = takeRaised();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().what, "box:pointerMoved");
    const QPoint inClient = QPoint(30, 12) - box->contentsRect().topLeft();
    EXPECT_EQ(seen.back().arguments, (std::vector<std::int32_t>{inClient.x(), inClient.y(), 0}));
}

} // namespace
} // namespace korvanta::testing
