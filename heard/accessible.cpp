#include "accessible.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace plimso {
namespace {

// An object on the accessibility bus, as its events name the application that sends them.
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const BusObject &object) {
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, BusObject &object) {
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace plimso

Q_DECLARE_METATYPE(plimso::BusObject)

namespace plimso {

void stayReadableWhateverReaderStarts() {
    // Qt's bridge to the accessibility bus reads the bus's status once, as the application
    // starts: on a desktop where accessibility is off until a screen reader turns it on (a new
    // user's), a reader started later finds no game on the bus, and Qt 6.4 offers no way to
    // join it later. So the game joins the bus from its start, as GTK programs do, and stays on
    // it whatever the status says, across a restart of the reader too. A desktop without the
    // bus, and what a player sees, are unchanged. Qt asks only whether the variable is set.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

namespace {

// Qt's own bridge to the accessibility bus sends its events on the bus connection of this
// name; an event of ours must come from the same connection to be taken for the game's.
constexpr const char *AccessibilityBus = "a11y";
constexpr const char *ObjectPathPrefix = "/org/a11y/atspi/accessible/";

// Sends an event of the widget to the screen readers on the accessibility bus, as Qt's bridge
// does; false where there is none.
bool sendObjectEvent(QWidget *widget, const QString &kind, const QString &detail, int value,
                     const QVariant &data) {
    if (!QAccessible::isActive())
        return false;
    const QDBusConnection bus{QLatin1String(AccessibilityBus)};
    if (!bus.isConnected())
        return false;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return false;
    static const bool registered = [] {
        qDBusRegisterMetaType<BusObject>();
        return true;
    }();
    Q_UNUSED(registered);
    const QString prefix = QLatin1String(ObjectPathPrefix);
    const QString path = prefix + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), kind);
    const BusObject application{bus.baseService(),
                                QDBusObjectPath(prefix + QStringLiteral("root"))};
    signal << detail << value << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(application);
    return bus.send(signal);
}

} // namespace

void tellDescription(QWidget *widget) {
    if (!widget->hasFocus())
        return;
    // Qt's own event of a changed description carries the object instead of the text, and a
    // reader that speaks the text it is given speaks nothing.
    sendObjectEvent(widget, QStringLiteral("PropertyChange"),
                    QStringLiteral("accessible-description"), 0, widget->accessibleDescription());
}

void tellInPassing(QWidget *widget, const QString &remark) {
    if (!widget || !widget->hasFocus())
        return;
    sendObjectEvent(widget, QStringLiteral("PropertyChange"),
                    QStringLiteral("accessible-description"), 0, remark);
}

void retellFocus(QWidget *widget) {
    if (!QAccessible::isActive() || !widget || !widget->hasFocus())
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void setShownToReaders(QWidget *widget, bool shown) {
    if (widget->isHidden() == !shown)
        return;
    widget->setVisible(shown);
    QList<QWidget *> widgets{widget};
    widgets += widget->findChildren<QWidget *>();
    for (QWidget *each : std::as_const(widgets)) {
        // Only what now shows, or has stopped showing, changes: a child hidden on its own
        // stays hidden either way.
        if (each != widget && each->isHidden())
            continue;
        if (!sendObjectEvent(each, QStringLiteral("StateChanged"), QStringLiteral("visible"),
                             int(shown), QVariant(0)))
            return;
    }
}

} // namespace plimso
