// The events no handler of the program uses, fired for a window that binds them all: moved and
// resized on every real change, shown and hidden, keys and characters, the wheel and the pointer
// moving with no button held. Keys reach the element that holds the focus.
#include "main_window_fixture.h"

#include "toolkit/form_window.h"
#include "toolkit/gbk_text.h"
#include "toolkit/properties.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace korvanta::testing {
namespace {

struct Fired {
    std::string what; // "<element or window>:<event>"
    std::vector<std::int32_t> arguments;
    bool operator==(const Fired&) const = default;
};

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

// What each handler answers: none, or 0 to keep the input from the element.
std::optional<std::int32_t>& answer() {
    static std::optional<std::int32_t> held;
    return held;
}

// A character the handler of character events answers 0 for, whatever answer() holds.
std::optional<std::int32_t>& refusedCharacter() {
    static std::optional<std::int32_t> code;
    return code;
}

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
    definition.elements = {box, unbound, label};
    registerWindowDefinition(std::move(definition));
}

class InputEvents : public ::testing::Test {
  protected:
    void SetUp() override {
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

    void TearDown() override {
        if (openInstance("EventWindow") != nullptr) {
            window->close();
            EXPECT_TRUE(waitUntilClosed("EventWindow"));
        }
    }

    // What was fired since the last call.
    std::vector<Fired> takeFired() { return std::exchange(fired(), {}); }

    // What was fired, once that many events have been or a while has passed; the caller compares
    // it with what it expects, which says more than a timeout would.
    std::vector<Fired> firedSoon(std::size_t count) {
        static_cast<void>(QTest::qWaitFor([count] { return fired().size() >= count; }, 5000));
        return takeFired();
    }

    FormWindow* window = nullptr;
    QLineEdit* box = nullptr;
};

TEST_F(InputEvents, OpeningFiresMovedResizedAndShownOnce) {
    const std::vector<Fired> expected = {
        {"window:moved", {}}, {"window:resized", {}}, {"window:shown", {}}};
    EXPECT_EQ(takeFired(), expected);
}

TEST_F(InputEvents, EveryRealMoveAndResizeFiresItsEvent) {
    takeFired();
    const QPoint opening = window->frameGeometry().topLeft();
    const std::vector<Fired> moved = {{"window:moved", {}}};
    const std::vector<Fired> resized = {{"window:resized", {}}};
    writeProperty("EventWindow", "", property::left, opening.x() + 15);
    EXPECT_EQ(firedSoon(1), moved);

    // Back where it opened is a move like any other.
    writeProperty("EventWindow", "", property::left, opening.x());
    EXPECT_EQ(firedSoon(1), moved);

    window->setFixedSize(window->width() + 10, window->height());
    EXPECT_EQ(firedSoon(1), resized);

    // No change fires nothing. The window system carries out the requests in turn: once the move
    // after them has fired, anything the unchanged move fired would have come before the resize.
    window->move(window->frameGeometry().topLeft());
    window->setFixedSize(window->width() + 10, window->height());
    writeProperty("EventWindow", "", property::left, window->frameGeometry().x() + 5);
    EXPECT_EQ(firedSoon(2), (std::vector<Fired>{{"window:resized", {}}, {"window:moved", {}}}));
    ASSERT_TRUE(processPostedEvents());
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
}

TEST_F(InputEvents, HidingAndShowingFireTheirEventsButClosingDoesNot) {
    takeFired();
    window->hide();
    window->show();
    EXPECT_EQ(takeFired(), (std::vector<Fired>{{"window:hidden", {}}, {"window:shown", {}}}));
    window->close();
    ASSERT_TRUE(waitUntilClosed("EventWindow"));
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
}

TEST_F(InputEvents, KeyFiresKeyDownCharacterAndKeyUpWithTheGbkCode) {
    takeFired();
    QTest::keyClick(box, Qt::Key_A);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_F5, Qt::ControlModifier);
        QCoreApplication::sendEvent(box, &key);
    }
    QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("电"));
    QCoreApplication::sendEvent(box, &chinese);
    const std::vector<Fired> expected = {
        {"box:keyDown", {Qt::Key_A, 0}},
        {"box:character", {'a'}},
        {"box:keyUp", {Qt::Key_A, 0}},
        {"box:keyDown", {Qt::Key_F5, keyState::ctrl}},
        {"box:keyUp", {Qt::Key_F5, keyState::ctrl}},
        {"box:keyDown", {0, 0}},
        {"box:character", {0xB5E7}}, // 电
    };
    EXPECT_EQ(takeFired(), expected);
    EXPECT_EQ(gbkFromQString(box->text()), "a\xB5\xE7");
}

TEST_F(InputEvents, AnswerOfZeroKeepsTheKeyFromTheElement) {
    answer() = 0;
    QTest::keyClick(box, Qt::Key_B);
    EXPECT_EQ(box->text(), QString());
    // The window's own keys are its before anything is fired.
    takeFired();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
    EXPECT_EQ(QApplication::focusWidget(), window->element(1).widget);
}

// A key may type more than one character (a compose sequence, a dead key and a letter): each
// fires its character event, and a handler's 0 keeps only that one out. A character GBK cannot
// hold is '?', as in the element's text.
TEST_F(InputEvents, KeyTypingSeveralCharactersFiresACharacterEventForEach) {
    struct Case {
        const char* name;
        QString typed;
        std::optional<std::int32_t> refused;
        std::vector<std::int32_t> codes;
        QString kept;
    };
    const Case cases[] = {
        {"both kept", QStringLiteral("ab"), std::nullopt, {'a', 'b'}, QStringLiteral("ab")},
        {"first refused", QStringLiteral("ab"), 'a', {'a', 'b'}, QStringLiteral("b")},
        {"second refused", QStringLiteral("电路"), 0xC2B7, {0xB5E7, 0xC2B7}, QStringLiteral("电")},
        {"all refused", QStringLiteral("bb"), 'b', {'b', 'b'}, QString()},
        {"outside GBK",
         QString::fromUtf8("\xF0\x9F\x98\x80"),
         std::nullopt,
         {'?'},
         QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        box->clear();
        takeFired();
        refusedCharacter() = test.refused;
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, test.typed);
        QCoreApplication::sendEvent(box, &key);
        std::vector<Fired> expected = {{"box:keyDown", {0, 0}}};
        for (const std::int32_t code : test.codes) {
            expected.push_back({"box:character", {code}});
        }
        EXPECT_EQ(takeFired(), expected);
        EXPECT_EQ(box->text(), test.kept);
    }
}

// Chinese typed with an input method arrives as committed text, not as key presses.
TEST_F(InputEvents, TextCommittedByAnInputMethodFiresACharacterEventPerCharacter) {
    takeFired();
    refusedCharacter() = 0xC2B7; // 路
    QInputMethodEvent input;
    input.setCommitString(QStringLiteral("电路板"));
    QCoreApplication::sendEvent(box, &input);
    const std::vector<Fired> expected = {
        {"box:character", {0xB5E7}}, {"box:character", {0xC2B7}}, {"box:character", {0xB0E5}}};
    EXPECT_EQ(takeFired(), expected);
    EXPECT_EQ(box->text(), QStringLiteral("电板"));
}

TEST_F(InputEvents, WheelFiresItsDistanceAndKeyState) {
    takeFired();
    const QPointF at(20, 10);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &wheel);
    EXPECT_EQ(takeFired(), (std::vector<Fired>{{"box:wheel", {-120, keyState::ctrl}}}));
}

TEST_F(InputEvents, PointerMovingWithNoButtonHeldIsTrackedWhereItIsBound) {
    EXPECT_TRUE(box->hasMouseTracking());
    EXPECT_FALSE(window->element(2).widget->hasMouseTracking());
    EXPECT_FALSE(window->hasMouseTracking());
    takeFired();
    QTest::mouseMove(box, QPoint(30, 12));
    const std::vector<Fired> seen = takeFired();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().what, "box:pointerMoved");
    const QPoint inClient = QPoint(30, 12) - box->contentsRect().topLeft();
    EXPECT_EQ(seen.back().arguments, (std::vector<std::int32_t>{inClient.x(), inClient.y(), 0}));
}

} // namespace
} // namespace korvanta::testing
