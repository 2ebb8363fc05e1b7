#include "toolkit/accessible_text_change.h"

#include <QWidget>

namespace korvanta {

void describeWindow(QWidget& window, const QString& description) {
    window.setAccessibleDescription(description);
    if (description.isEmpty()) {
        return;
    }
    signalAccessibleText(window, AccessibleText::Name, window.windowTitle());
    signalAccessibleText(window, AccessibleText::Description, description);
}

} // namespace korvanta
