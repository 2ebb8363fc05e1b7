#include "shell/desktop_integration.h"

#include <cstdlib>
#include <windows.h>

namespace korvanta {

void prepareForDesktop() {
    // abort() and a fatal error of Qt's end the process without a box of the C runtime or of
    // Windows Error Reporting; the fatal-error report stays the program's only box.
    _set_error_mode(_OUT_TO_STDERR);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

} // namespace korvanta
