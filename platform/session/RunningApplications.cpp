#include "RunningApplications.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

QList<std::optional<QString>> RunningApplications::bundleIdentifiers(const QDBusConnection &bus)
{
    QList<std::optional<QString>> identifiers;
    const QDBusConnectionInterface *busInterface = bus.interface();
    if (!bus.isConnected() || busInterface == nullptr)
        return identifiers;
    const QDBusReply<QStringList> names = busInterface->registeredServiceNames();
    if (!names.isValid())
        return identifiers;
    for (const QString &name : names.value()) {
        if (name.startsWith(QLatin1Char(':')))
            identifiers.append(std::nullopt);
        else
            identifiers.append(name);
    }
    return identifiers;
}

QList<std::optional<QString>> RunningApplications::bundleIdentifiers()
{
    return bundleIdentifiers(QDBusConnection::sessionBus());
}
