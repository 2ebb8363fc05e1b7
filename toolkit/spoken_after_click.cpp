#include "toolkit/spoken_after_click.h"

#include "toolkit/accessible_text_change.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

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

void speakAfterClick(QWidget& button, QWidget& element) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&element);
    if (spoken == nullptr) {
        return;
    }
    speakNow(button,
             (spoken->text(QAccessible::Name) + u' ' + spoken->text(QAccessible::Value)).trimmed());
}

} // namespace korvanta
