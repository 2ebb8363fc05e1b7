#pragma once

#include "toolkit/form_window.h"

#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace korvanta::testing {

// An event fired for EventWindow: "<element or window>:<event>" and its arguments.
struct Fired {
    std::string what;
    std::vector<std::int32_t> arguments;
    bool operator==(const Fired&) const = default;
};

void PrintTo(const Fired& event, std::ostream* out);

// What EventWindow's handlers fired, in order.
std::vector<Fired>& fired();

// What each handler answers: none, or 0 to keep the input from the element.
std::optional<std::int32_t>& answer();

// A character the handler of character events answers 0 for, whatever answer() holds.
std::optional<std::int32_t>& refusedCharacter();

// EventWindow open and active, its edit box 编辑框1 (box) holding the focus. It binds the window's
// moved, resized, shown and hidden; 编辑框1 binds the keys, characters, the wheel and the pointer
// moving; 编辑框2 binds nothing; 标签1 is a label; 编辑框3 (tracked) binds the focus and the
// buttons and takes the focus only when given it.
class InputEvents : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // What was fired since the last call.
    std::vector<Fired> takeFired() { return std::exchange(fired(), {}); }

    // What was fired, once that many events have been or a while has passed; the caller compares
    // it with what it expects, which says more than a timeout would.
    std::vector<Fired> firedSoon(std::size_t count) {
        static_cast<void>(QTest::qWaitFor([count] { return fired().size() >= count; }, 5000));
        return takeFired();
    }

    QLineEdit* tracked() const { return static_cast<QLineEdit*>(window->element(3).widget); }

    FormWindow* window = nullptr;
    QLineEdit* box = nullptr;
};

} // namespace korvanta::testing
