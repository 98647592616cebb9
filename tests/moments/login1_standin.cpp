// A stand-in for logind on the tests' private system bus: no logind can run here. It owns
// org.freedesktop.login1 and sends org.freedesktop.login1.Manager.PrepareForSleep from
// /org/freedesktop/login1, as logind does around a suspend.
//
// Prints "ready" once it owns the name. Lines on standard input: "sleep" sends
// PrepareForSleep(true), "wake" PrepareForSleep(false).
#include "StandInCommands.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "login1 stand-in: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    StandInCommands commands([&bus](const QString &line) {
        if (line != u"sleep" && line != u"wake")
            return;
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << (line == u"sleep");
        bus.send(signal);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
