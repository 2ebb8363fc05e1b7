#pragma once

#include "tests/support/desktop/virtual_desktop.h"

#include <QProcess>
#include <chrono>

namespace korvanta::desktop {

// How long a test waits for the program before it gives up.
struct Patience {
    std::chrono::milliseconds firstWindow; // from the start to the main window shown
    std::chrono::milliseconds answer;      // for anything after that
};

// The program a desktop test drives: how it is started on the desktop and how it is ended, with
// whatever has to run beside it.
class ProgramUnderTest {
  public:
    ProgramUnderTest() = default;
    virtual ~ProgramUnderTest() = default;
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Starts the program on the desktop as a child of the test.
    virtual void start(const VirtualDesktop& desktop) = 0;
    // Ends the program if it still runs, and what was started beside it.
    virtual void end() = 0;
    virtual Patience patience() const = 0;
    // Whether the window manager draws the frame whose outer size the program sets. Wine makes
    // Windows' frame itself, of Windows' sizes, which the window manager's frame then replaces;
    // the Windows build's own tests read that frame through Windows.
    virtual bool framedByTheWindowManager() const = 0;

    // The program's own process, whose exit code the program gives.
    QProcess& process() { return process_; }

  protected:
    QProcess process_;
};

} // namespace korvanta::desktop
