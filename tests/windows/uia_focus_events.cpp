#include "tests/windows/uia_focus_events.h"

#include "tests/windows/uia_lines.h"
#include "tests/windows/utf8_lines.h"

#include <array>

namespace korvanta::uia {

namespace {

// The core calls it on a thread of its own.
void WINAPI printFocusChange(UiaEventArgs*, SAFEARRAY* requestedData, BSTR) {
    if (const auto element = Element::firstIn(requestedData)) {
        printLine(L"focus: " + elementLine(*element));
    } else {
        printLine(L"focus: (no element)");
    }
}

void waitForTheEndOfInput() {
    std::array<char, 256> buffer{};
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer.data(),
                    static_cast<DWORD>(buffer.size()), &read, nullptr) &&
           read > 0) {
    }
}

} // namespace

bool printFocusChangesUntilInputEnds(const Element& window) {
    UiaCacheRequest request = elementOnlyRequest();
    HUIAEVENT event = nullptr;
    if (FAILED(UiaAddEvent(window.node(), UIA_AutomationFocusChangedEventId, printFocusChange,
                           TreeScope_Subtree, nullptr, 0, &request, &event))) {
        return false;
    }
    printLine(L"listening");
    waitForTheEndOfInput();
    UiaRemoveEvent(event);
    return true;
}

} // namespace korvanta::uia
