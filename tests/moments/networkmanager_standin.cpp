// A stand-in for NetworkManager on the tests' private system bus: no NetworkManager can run
// here. It serves what Qt's NetworkManager backend of QNetworkInformation reads, and nothing
// else: the manager's State, Connectivity, PrimaryConnection and Metered (read with GetAll when
// the backend loads, then followed through PropertiesChanged on org.freedesktop.DBus.Properties),
// the primary connection's Devices, and that device's DeviceType and Metered.
//
//   lumivale-networkmanager-standin [STATE [METERED]]     (NM_STATE and NM_METERED numbers)
//
// Prints "ready" once it owns org.freedesktop.NetworkManager. Lines on standard input change a
// property and announce it: "state 70", "connectivity 4", "metered 1".
#include "StandInCommands.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <cstdio>

namespace {

const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString connectionPath = QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/1");
const QString devicePath = QStringLiteral("/org/freedesktop/NetworkManager/Devices/1");

} // namespace

class Manager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State MEMBER state)
    Q_PROPERTY(uint Connectivity MEMBER connectivity)
    Q_PROPERTY(QDBusObjectPath PrimaryConnection READ primaryConnection)
    Q_PROPERTY(uint Metered MEMBER metered)

public:
    QDBusObjectPath primaryConnection() const { return QDBusObjectPath(connectionPath); }

    uint state = 70;       // NM_STATE_CONNECTED_GLOBAL
    uint connectivity = 4; // NM_CONNECTIVITY_FULL
    uint metered = 2;      // NM_METERED_NO
};

class ActiveConnection : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Connection.Active")
    Q_PROPERTY(QList<QDBusObjectPath> Devices READ devices)

public:
    QList<QDBusObjectPath> devices() const { return {QDBusObjectPath(devicePath)}; }
};

class Device : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Device")
    Q_PROPERTY(uint DeviceType MEMBER deviceType)
    Q_PROPERTY(uint Metered MEMBER metered)

public:
    uint deviceType = 1; // NM_DEVICE_TYPE_ETHERNET
    uint metered = 2;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    Manager manager;
    ActiveConnection connection;
    Device device;
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1)
        manager.state = arguments.at(1).toUInt();
    if (arguments.size() > 2)
        manager.metered = device.metered = arguments.at(2).toUInt();

    const auto exported = QDBusConnection::ExportAllProperties;
    if (!bus.registerObject(managerPath, &manager, exported) ||
        !bus.registerObject(connectionPath, &connection, exported) ||
        !bus.registerObject(devicePath, &device, exported) || !bus.registerService(service)) {
        std::fprintf(stderr, "networkmanager stand-in: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }

    const auto announce = [&bus](const QString &name, uint value) {
        QDBusMessage signal = QDBusMessage::createSignal(
            managerPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        signal << service << QVariantMap{{name, QVariant::fromValue(value)}} << QStringList();
        bus.send(signal);
    };
    StandInCommands commands([&](const QString &line) {
        const QString what = line.section(QLatin1Char(' '), 0, 0);
        const uint value = line.section(QLatin1Char(' '), 1, 1).toUInt();
        if (what == u"state") {
            manager.state = value;
            announce(QStringLiteral("State"), value);
        } else if (what == u"connectivity") {
            manager.connectivity = value;
            announce(QStringLiteral("Connectivity"), value);
        } else if (what == u"metered") {
            manager.metered = device.metered = value;
            announce(QStringLiteral("Metered"), value);
        }
    });

    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "networkmanager_standin.moc"
