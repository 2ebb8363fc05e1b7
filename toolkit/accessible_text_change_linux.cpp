// On Linux a screen reader hears through AT-SPI, on D-Bus.
#include "toolkit/accessible_text_change.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>

namespace {

// The last argument of Qt's own accessibility events: the application's root object, by the
// connection's name on the bus and its path.
struct ApplicationRoot {
    QString bus;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ApplicationRoot& root) {
    argument.beginStructure();
    argument << root.bus << root.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ApplicationRoot& root) {
    argument.beginStructure();
    argument >> root.bus >> root.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ApplicationRoot)
#endif

namespace korvanta {

void signalAccessibleText(QWidget& widget, AccessibleText which, const QString& text) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // On Qt's own connection to the accessibility bus, by the path Qt gives the element there,
    // and only while Qt's bridge serves that path: otherwise no screen reader could ask after it.
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&widget);
    if (!bus.isConnected() || element == nullptr) {
        return;
    }
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(element));
    if (bus.objectRegisteredAt(path) == nullptr) {
        return;
    }
    static const QMetaType registered = qDBusRegisterMetaType<ApplicationRoot>();
    static_cast<void>(registered);
    QDBusMessage change = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << (which == AccessibleText::Name ? QStringLiteral("accessible-name")
                                             : QStringLiteral("accessible-description"))
           << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariant::fromValue(ApplicationRoot{
                  bus.baseService(),
                  QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))});
    bus.send(change);
#else
    (void)widget;
    (void)which;
    (void)text;
#endif
}

} // namespace korvanta
