// Keys, characters, the pointer, the wheel and the focus reach the window before its elements:
// the window's own keys first, then the events of the element they are aimed at, where a handler
// answering 0 keeps the input from the element.
#include "tests/support/main_window_fixture.h"
#include "tests/toolkit/event_window_fixture.h"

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
#include <string>
#include <vector>

namespace korvanta::testing {
namespace {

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

TEST_F(InputEvents, FocusArrivingAndLeavingFiresGotAndLostFocus) {
    takeFired();
    tracked()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(takeFired(), (std::vector<Fired>{{"tracked:gotFocus", {}}}));
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(takeFired(), (std::vector<Fired>{{"tracked:lostFocus", {}}}));
}

// The element still sees the focus go: an edit box left by Tab drops its selection.
TEST_F(InputEvents, ElementLeftByTheFocusSeesItGo) {
    QTest::keyClicks(box, "abc");
    box->selectAll();
    ASSERT_TRUE(box->hasSelectedText());
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_FALSE(box->hasFocus());
    EXPECT_FALSE(box->hasSelectedText());
}

// Left and right buttons fire on the element under the pointer with client coordinates; the
// middle button fires nothing.
TEST_F(InputEvents, LeftAndRightButtonsFireWhereTheyArePressed) {
    tracked()->setFocus(Qt::MouseFocusReason);
    takeFired();
    const QPoint at(7, 9);
    const QPoint inClient = at - tracked()->contentsRect().topLeft();
    const std::vector<std::int32_t> where = {inClient.x(), inClient.y(), 0};
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QTest::mousePress(tracked(), button, {}, at);
        QTest::mouseRelease(tracked(), button, {}, at);
    }
    const std::vector<Fired> expected = {{"tracked:rightButtonDown", where},
                                         {"tracked:rightButtonUp", where},
                                         {"tracked:leftButtonDown", where},
                                         {"tracked:leftButtonUp", where}};
    EXPECT_EQ(takeFired(), expected);
}

TEST_F(InputEvents, PointerOnADisabledElementFiresNothing) {
    writeProperty("EventWindow", "编辑框3", property::disabled, 1);
    takeFired();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(tracked(), button, {}, QPoint(7, 9));
        QTest::mouseRelease(tracked(), button, {}, QPoint(7, 9));
    }
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
}

// A disabled window, such as one a modal window waits over, takes no keys: Esc does not close it
// and the element's keys fire nothing.
TEST_F(InputEvents, DisabledWindowTakesNoKeys) {
    window->setEnabled(false);
    takeFired();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                        key == Qt::Key_A ? QStringLiteral("a") : QString());
        QCoreApplication::sendEvent(box, &press);
    }
    ASSERT_TRUE(processPostedEvents());
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
    ASSERT_EQ(openInstance("EventWindow"), window);
    window->setEnabled(true);
}

// Committed text arrives where the input method sends it; only the element that holds the focus
// fires for it.
TEST_F(InputEvents, TextCommittedToAnElementWithoutTheFocusFiresNothing) {
    takeFired();
    QInputMethodEvent input;
    input.setCommitString(QStringLiteral("电"));
    QCoreApplication::sendEvent(window->element(1).widget, &input);
    EXPECT_EQ(takeFired(), std::vector<Fired>{});
}

// Widgets that belong to no window of the program get their keys untouched.
TEST(InputRouter, KeysOfAWidgetOutsideTheProgramsWindowsAreLeftAlone) {
    QLineEdit outside;
    outside.show();
    QTest::keyClicks(&outside, "x");
    QTest::keyClick(&outside, Qt::Key_Tab);
    EXPECT_EQ(outside.text(), QStringLiteral("x"));
}

} // namespace
} // namespace korvanta::testing
