#include "toolkit/spoken_after_click.h"

#include "toolkit/accessible_text_change.h"
#include "toolkit/form_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <optional>

namespace korvanta {

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// An announcement is spoken each time, the same text again too.
void speakNow(QWidget& button, const QString& text) {
    QAccessibleAnnouncementEvent announcement(&button, text);
    QAccessible::updateAccessibility(&announcement);
}

#else

void describe(QWidget& widget, const QString& description) {
    widget.setAccessibleDescription(description);
    signalAccessibleText(widget, AccessibleText::Description, description);
}

// Before Qt 6.8 there are no announcements: the button describes the text, which a screen reader
// speaks as the description of the element with the focus. A screen reader drops a description
// equal to the one before it, so it first hears none.
void speakNow(QWidget& button, const QString& text) {
    if (!button.accessibleDescription().isEmpty()) {
        describe(button, QString());
    }
    describe(button, text);
}

#endif

} // namespace

void speakAfterClick(QWidget& button, std::string_view elementName) {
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
    speakNow(button, spoken);
}

} // namespace korvanta
