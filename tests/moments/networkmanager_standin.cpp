// A stand-in for NetworkManager on the tests' private system bus: no NetworkManager can run
// here. It serves what NetworkManagerStatus reads, and nothing else: the manager's State and
// Metered, read with GetAll, then followed through PropertiesChanged on
// org.freedesktop.DBus.Properties.
//
//   lumivale-networkmanager-standin [STATE [METERED]]     (NM_STATE and NM_METERED numbers)
//
// Prints "ready" once it owns org.freedesktop.NetworkManager. Lines on standard input change a
// property and announce it: "state 70", "metered 1"; "state 70 metered 1" changes both and
// announces them in one signal, as NetworkManager does when a connection comes up.
#include "StandInCommands.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <cstdio>

namespace {

const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");

} // namespace

class Manager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State MEMBER state)
    Q_PROPERTY(uint Metered MEMBER metered)

public:
    uint state = 70;  // NM_STATE_CONNECTED_GLOBAL
    uint metered = 2; // NM_METERED_NO
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    Manager manager;
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1)
        manager.state = arguments.at(1).toUInt();
    if (arguments.size() > 2)
        manager.metered = arguments.at(2).toUInt();

    if (!bus.registerObject(managerPath, &manager, QDBusConnection::ExportAllProperties) ||
        !bus.registerService(service)) {
        std::fprintf(stderr, "networkmanager stand-in: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }

    StandInCommands commands([&](const QString &line) {
        // NAME VALUE pairs, announced together.
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVariantMap changed;
        for (qsizetype at = 0; at + 1 < words.size(); at += 2) {
            const uint value = words.at(at + 1).toUInt();
            if (words.at(at) == u"state") {
                manager.state = value;
                changed.insert(QStringLiteral("State"), value);
            } else if (words.at(at) == u"metered") {
                manager.metered = value;
                changed.insert(QStringLiteral("Metered"), value);
            }
        }
        if (changed.isEmpty())
            return;
        QDBusMessage signal = QDBusMessage::createSignal(
            managerPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        signal << service << changed << QStringList();
        bus.send(signal);
    });

    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "networkmanager_standin.moc"
