#pragma once

#include "picture/box/picture_box_definition.h"
#include "toolkit/window_definition.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace korvanta::testing {

// What the handlers of the test windows saw, in order: "<window>:<event>".
struct Recorder {
    std::vector<std::string> events;
    std::optional<std::int32_t> closingAnswer;     // Closing of ModalWindow
    std::optional<std::int32_t> doubleClickAnswer; // DoubleClick of the list
    bool doubleClickOpensModal = false;            // the list's handler opens ModalWindow
    std::int32_t selectedIndexSeen = -2;           // by the list's handler
    std::vector<std::int32_t> doubleClickArguments;
    bool modalVisibleWhenCreated = true;
    std::optional<std::int32_t> pageChangingAnswer; // of TabWindow's tab control
    std::function<void()> onModalCreated;           // runs inside ModalWindow's Created handler
};

Recorder& recorder();

// OwnerWindow: an edit box and a list of three rows whose DoubleClick is recorded;
// ModalWindow: a button, with Created, moved, resized, Closing and Destroying recorded;
// TabWindow: a tab control of two pages with an edit box on each, its page events recorded with
// the page showing as they are raised.
void registerTestForms();

// PictureWindow: 700 x 200, holding only the picture box 图片框1 at that rectangle.
void registerPictureWindow(const PictureBoxDefinition& settings, int left, int top, int width,
                           int height);

// The banner bitmap, 592 x 72.
std::vector<std::uint8_t> bannerFile();

// The test windows registered afresh; ModalWindow and OwnerWindow closed after the test.
class WindowLifecycle : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Once the modal window is up (its nested loop running), runs the check, then closes the
    // window as its close box does.
    static void whileModalIsOpen(std::function<void()> check);
};

} // namespace korvanta::testing
