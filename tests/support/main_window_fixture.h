#pragma once

#include "toolkit/form_window.h"
#include "toolkit/toolkit.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace korvanta::testing {

// MainWindow as the program builds it, open and active.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* widget(const char* elementName);
    std::string text(const char* editBox);
    // The element that holds the keyboard focus, by name; empty when none of them does.
    std::string focusedName();
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickTab(int page);
    void typeInto(const char* editBox, const char* typed);

    FormWindow* window = nullptr;
};

// The page of 选择夹1 that is showing, from 1.
int currentPageOf(FormWindow& window);

// Returns once every event posted before the call has been processed: the barrier after which a
// test may assert that a request it made had no effect.
bool processPostedEvents();

// Processes events until the window of that name is gone, or a second has passed.
bool waitUntilClosed(const char* windowName);

} // namespace korvanta::testing
