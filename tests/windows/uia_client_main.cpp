// A small UI Automation client, to see the program as a Windows screen reader sees it: from
// another process, in the same session, through UI Automation's core. It prints UTF-8 lines
// (tests/windows/uia_lines.h) for the desktop tests that run it beside the program under Wine.
//   uia_client tree CAPTION   the tree of the shown top-level window with that caption
//   uia_client focus CAPTION  the focus changes inside that window, until standard input ends
// Exit code 1 when there is no such window or the core refuses, 2 for a wrong command line.
#include "tests/windows/uia_focus_events.h"
#include "tests/windows/uia_lines.h"
#include "tests/windows/utf8_lines.h"

#include <objbase.h>

#include <string_view>

namespace {

int run(std::wstring_view command, const std::wstring& caption) {
    using namespace korvanta::uia;
    const auto window = Element::ofWindowCaptioned(caption);
    if (!window) {
        printLine(L"no window captioned " + caption);
        return 1;
    }
    if (command == L"tree") {
        printTree(*window);
        return 0;
    }
    return printFocusChangesUntilInputEnds(*window) ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 ||
        (argv[1] != std::wstring_view(L"tree") && argv[1] != std::wstring_view(L"focus"))) {
        korvanta::uia::printLine(L"usage: uia_client tree|focus CAPTION");
        return 2;
    }
    // The multithreaded apartment: the core calls the focus handler on a thread of its own,
    // while the main thread waits on standard input without a message loop.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        return 1;
    }
    const int status = run(argv[1], argv[2]);
    CoUninitialize();
    return status;
}
