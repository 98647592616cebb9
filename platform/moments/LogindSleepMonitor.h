#pragma once

#include "SleepMonitor.h"

#include <QDBusConnection>

// Resume from suspend as logind announces it on the system bus:
// org.freedesktop.login1.Manager.PrepareForSleep(false), from logind's own name only. Nothing is
// heard before start(), which connects to the bus (a round trip the program's start need not
// wait for). Without a system bus or logind no signal comes; a logind that starts later is
// heard from then on.
class LogindSleepMonitor final : public SleepMonitor
{
    Q_OBJECT

public:
    using SleepMonitor::SleepMonitor;

    // Listens on `bus` from now on.
    void start(const QDBusConnection &bus = QDBusConnection::systemBus());

private slots:
    void prepareForSleep(bool sleeping);
};
