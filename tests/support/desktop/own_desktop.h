#pragma once

#include "tests/support/desktop/virtual_desktop.h"

#include <functional>

namespace korvanta::desktop {

// The main of a test program whose tests run in its own process on a desktop of its own: Xvfb with
// openbox. Listing the tests needs no desktop; to run them, `run` is handed the desktop, makes the
// application on it and gives what RUN_ALL_TESTS gives. The program's memory is watched.
int runTestsOnOwnDesktop(int& argc, char** argv, const std::function<int(VirtualDesktop&)>& run);

} // namespace korvanta::desktop
