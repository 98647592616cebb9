#pragma once

#include "SleepMonitor.h"

#include <QDBusConnection>

// Resume from suspend as logind announces it on the system bus:
// org.freedesktop.login1.Manager.PrepareForSleep(false). Without a system bus or logind no
// signal comes; a logind that starts later is heard from then on.
class LogindSleepMonitor final : public SleepMonitor
{
    Q_OBJECT

public:
    explicit LogindSleepMonitor(const QDBusConnection &bus = QDBusConnection::systemBus(),
                                QObject *parent = nullptr);

private slots:
    void prepareForSleep(bool sleeping);
};
