#include "toolkit/spoken_after_click.h"

#include "toolkit/form_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <optional>

namespace korvanta {

namespace {

// Qt 6.4 signals a description change over AT-SPI with the element itself where the new text
// belongs, which a screen reader cannot speak. The change is signalled again with the text, on
// Qt's own connection to the accessibility bus and by the path Qt gives the element there.
void signalDescriptionText(QWidget& widget, const QString& description) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&widget);
    if (!bus.isConnected() || element == nullptr) {
        return;
    }
    QDBusMessage change = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(element)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(description)) << QVariantMap();
    bus.send(change);
#else
    (void)widget;
    (void)description;
#endif
}

void describe(QWidget& widget, const QString& description) {
    widget.setAccessibleDescription(description);
    signalDescriptionText(widget, description);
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
