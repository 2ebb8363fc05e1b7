#pragma once

#include "toolkit/window_definition.h"

#include <cstdint>
#include <functional>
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
void registerTestWindows();

} // namespace korvanta::testing
