#include "LogindSleepMonitor.h"

void LogindSleepMonitor::start(const QDBusConnection &bus)
{
    QDBusConnection connection = bus;
    connection.connect(QStringLiteral("org.freedesktop.login1"),
                       QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"),
                       QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void LogindSleepMonitor::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        emit resumed();
}
