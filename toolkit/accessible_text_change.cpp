#include "toolkit/accessible_text_change.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QWidget>

namespace korvanta {

void signalAccessibleText(QWidget& widget, AccessibleText which, const QString& text) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // On Qt's own connection to the accessibility bus, by the path Qt gives the element there.
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&widget);
    if (!bus.isConnected() || element == nullptr) {
        return;
    }
    QDBusMessage change = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(element)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << (which == AccessibleText::Name ? QStringLiteral("accessible-name")
                                             : QStringLiteral("accessible-description"))
           << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(change);
#else
    (void)widget;
    (void)which;
    (void)text;
#endif
}

void describeWindow(QWidget& window, const QString& description) {
    window.setAccessibleDescription(description);
    if (description.isEmpty()) {
        return;
    }
    signalAccessibleText(window, AccessibleText::Name, window.windowTitle());
    signalAccessibleText(window, AccessibleText::Description, description);
}

} // namespace korvanta
