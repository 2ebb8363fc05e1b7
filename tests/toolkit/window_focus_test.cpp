// Enter in a window that has a default button, or moves the focus on Enter: the key is the
// window's, whichever element holds the focus.
#include "tests/support/main_window_fixture.h"

#include "toolkit/form_window.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_lifecycle.h"
#include "toolkit/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace korvanta::testing {
namespace {

std::vector<std::string>& clicked() {
    static std::vector<std::string> names;
    return names;
}

ElementRecord element(const char* name, ElementKind kind, int top, int tabOrder) {
    return {.name = name,
            .kind = kind,
            .left = 10,
            .top = top,
            .width = 120,
            .height = 24,
            .tabStop = true,
            .tabOrder = tabOrder};
}

ElementRecord button(const char* name, int top, int tabOrder, bool isDefault) {
    ElementRecord record = element(name, ElementKind::Button, top, tabOrder);
    record.settings = ButtonSettings{.caption = name, .isDefault = isDefault};
    record.bindings = {{event::click, [name](std::span<const std::int32_t>) {
                            clicked().push_back(name);
                            return std::optional<std::int32_t>();
                        }}};
    return record;
}

// EnterWindow: the edit boxes first and second, the default button okay and the button other,
// in that tab order.
void registerEnterWindow(bool enterMovesFocus, bool defaultEnabled) {
    WindowDefinition definition{.window = {.name = "EnterWindow",
                                           .width = 200,
                                           .height = 200,
                                           .enterMovesFocus = enterMovesFocus}};
    ElementRecord first = element("first", ElementKind::EditBox, 10, 0);
    first.settings = EditBoxSettings{};
    ElementRecord second = element("second", ElementKind::EditBox, 40, 1);
    second.settings = EditBoxSettings{};
    ElementRecord okay = button("okay", 70, 2, true);
    okay.disabled = !defaultEnabled;
    definition.elements = {first, second, okay, button("other", 100, 3, false)};
    registerWindowDefinition(std::move(definition));
}

struct EnterCase {
    const char* name;
    bool enterMovesFocus;
    bool defaultEnabled;
    const char* focused;
    std::vector<std::string> clicks; // what Enter clicked
    const char* focusedAfter;
};

void PrintTo(const EnterCase& test, std::ostream* out) {
    *out << test.name;
}

class EnterWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (FormWindow* open = openInstance("EnterWindow")) {
            open->close();
            EXPECT_TRUE(waitUntilClosed("EnterWindow"));
        }
    }
};

class EnterKey : public EnterWindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, IsTheWindowsWhereverTheFocusIs) {
    const EnterCase& test = GetParam();
    registerEnterWindow(test.enterMovesFocus, test.defaultEnabled);
    ASSERT_TRUE(openWindow("EnterWindow"));
    FormWindow* window = openInstance("EnterWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* focused = window->element(*window->elementIndex(test.focused)).widget;
    focused->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(focused->hasFocus());
    const auto* first = static_cast<QLineEdit*>(window->element(0).widget);
    QSignalSpy reachedTheEditBox(first, &QLineEdit::returnPressed);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        clicked().clear();
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(clicked(), test.clicks);
        const auto holding = window->focusedElement();
        ASSERT_TRUE(holding.has_value());
        EXPECT_EQ(window->definition().elements[static_cast<std::size_t>(*holding)].name,
                  test.focusedAfter);
    }
    EXPECT_EQ(reachedTheEditBox.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, EnterKey,
    ::testing::Values(EnterCase{.name = "DefaultButtonFromAnEditBox",
                                .enterMovesFocus = false,
                                .defaultEnabled = true,
                                .focused = "first",
                                .clicks = {"okay"},
                                .focusedAfter = "first"},
                      EnterCase{.name = "DefaultButtonFromAnotherButton",
                                .enterMovesFocus = false,
                                .defaultEnabled = true,
                                .focused = "other",
                                .clicks = {"okay"},
                                .focusedAfter = "other"},
                      EnterCase{.name = "FocusedDefaultButton",
                                .enterMovesFocus = false,
                                .defaultEnabled = true,
                                .focused = "okay",
                                .clicks = {"okay"},
                                .focusedAfter = "okay"},
                      EnterCase{.name = "NothingWithTheDefaultButtonDisabled",
                                .enterMovesFocus = false,
                                .defaultEnabled = false,
                                .focused = "first",
                                .clicks = {},
                                .focusedAfter = "first"},
                      EnterCase{.name = "MovesTheFocusOn",
                                .enterMovesFocus = true,
                                .defaultEnabled = true,
                                .focused = "first",
                                .clicks = {},
                                .focusedAfter = "second"},
                      EnterCase{.name = "MovesTheFocusOnFromAnotherButton",
                                .enterMovesFocus = true,
                                .defaultEnabled = true,
                                .focused = "other",
                                .clicks = {},
                                .focusedAfter = "first"},
                      EnterCase{.name = "FocusedDefaultButtonBeforeMovingOn",
                                .enterMovesFocus = true,
                                .defaultEnabled = true,
                                .focused = "okay",
                                .clicks = {"okay"},
                                .focusedAfter = "okay"},
                      EnterCase{.name = "MovesTheFocusOnWithTheDefaultButtonDisabled",
                                .enterMovesFocus = true,
                                .defaultEnabled = false,
                                .focused = "second",
                                .clicks = {},
                                .focusedAfter = "other"}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

// With Ctrl, Shift or Alt held Enter is another key, which the element gets.
TEST_F(EnterWindowTest, EnterWithAModifierIsTheElementsKey) {
    registerEnterWindow(true, true);
    ASSERT_TRUE(openWindow("EnterWindow"));
    FormWindow* window = openInstance("EnterWindow");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* first = static_cast<QLineEdit*>(window->element(0).widget);
    first->setFocus(Qt::TabFocusReason);
    QSignalSpy reachedTheEditBox(first, &QLineEdit::returnPressed);
    clicked().clear();
    QTest::keyClick(first, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(reachedTheEditBox.count(), 1);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(clicked(), std::vector<std::string>{});
}

} // namespace
} // namespace korvanta::testing
