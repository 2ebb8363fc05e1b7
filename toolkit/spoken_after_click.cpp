#include "toolkit/spoken_after_click.h"

#include "toolkit/accessible_text_change.h"
#include "toolkit/form_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <optional>

namespace korvanta {

namespace {

void describe(QWidget& widget, const QString& description) {
    widget.setAccessibleDescription(description);
    signalAccessibleText(widget, AccessibleText::Description, description);
}

} // namespace

void describeAfterClick(QWidget& button, std::string_view elementName) {
    const FormWindow* window = formWindowOf(&button);
    if (window == nullptr) {
        return;
    }
    const std::optional<int> index = window->elementIndex(elementName);
    if (!index) {
        return;
    }
    QAccessibleInterface* element =
        QAccessible::queryAccessibleInterface(window->element(*index).widget);
    if (element == nullptr) {
        return;
    }
    const QString spoken =
        (element->text(QAccessible::Name) + u' ' + element->text(QAccessible::Value)).trimmed();
    // A screen reader drops a description equal to the one before it, so it first hears none.
    if (!button.accessibleDescription().isEmpty()) {
        describe(button, QString());
    }
    describe(button, spoken);
}

} // namespace korvanta
