#include "SessionInfo.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

// A short bound: a stuck bus must not hold up the start of the application.
constexpr int busTimeoutMs = 3000;

QSet<QString> wellKnownNames(const QDBusConnection &bus, const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), method);
    const QDBusReply<QStringList> reply = bus.call(call, QDBus::Block, busTimeoutMs);
    QSet<QString> names;
    if (!reply.isValid())
        return names;
    for (const QString &name : reply.value()) {
        if (!name.startsWith(QLatin1Char(':')))
            names.insert(name);
    }
    return names;
}

} // namespace

SessionInfo SessionInfo::fromEnvironment()
{
    SessionInfo info;
    info.currentDesktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    info.kdeSessionVersion = qEnvironmentVariable("KDE_SESSION_VERSION");
    info.swaySocket = qEnvironmentVariable("SWAYSOCK");
    info.hyprlandSignature = qEnvironmentVariable("HYPRLAND_INSTANCE_SIGNATURE");
    info.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    info.hasX11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    info.hasWaylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");

    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        info.ownedBusNames = wellKnownNames(bus, QStringLiteral("ListNames"));
        info.activatableBusNames = wellKnownNames(bus, QStringLiteral("ListActivatableNames"));
    }
    return info;
}
