// On Windows a screen reader hears through UI Automation, to which Qt reports a changed name or
// description itself.
#include "toolkit/accessible_text_change.h"

namespace korvanta {

void signalAccessibleText(QWidget&, AccessibleText, const QString&) {}

} // namespace korvanta
