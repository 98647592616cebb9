#include "NetworkManagerStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace {

const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString path = QStringLiteral("/org/freedesktop/NetworkManager");
// The manager's interface: named like the service.
const QString manager = service;
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString changedSignal = QStringLiteral("PropertiesChanged");
const char *const changedSlot = SLOT(propertiesChanged(QString, QVariantMap, QStringList));
constexpr int readingTimeoutMs = 1000;

// NMState grouped as reachability: unknown (unknown, asleep, connecting), disconnected
// (disconnected, disconnecting), local only, site only, the internet.
enum class Reach { Unknown, Disconnected, Local, Site, Global };

Reach reachOf(uint state)
{
    switch (state) {
    case 20: // NM_STATE_DISCONNECTED
    case 30: // NM_STATE_DISCONNECTING
        return Reach::Disconnected;
    case 50: // NM_STATE_CONNECTED_LOCAL
        return Reach::Local;
    case 60: // NM_STATE_CONNECTED_SITE
        return Reach::Site;
    case 70: // NM_STATE_CONNECTED_GLOBAL
        return Reach::Global;
    default:
        return Reach::Unknown;
    }
}

bool meteredOf(uint value)
{
    // NM_METERED_YES, NM_METERED_GUESS_YES
    return value == 1 || value == 3;
}

} // namespace

NetworkManagerStatus::NetworkManagerStatus(std::optional<QDBusConnection> busIn, QObject *parent)
    : NetworkStatus(parent), bus(std::move(busIn))
{}

QDBusConnection &NetworkManagerStatus::connection()
{
    if (!bus)
        bus = QDBusConnection::systemBus();
    return *bus;
}

void NetworkManagerStatus::start()
{
    if (std::exchange(started, true) || !connection().isConnected())
        return;
    // Followed before it is read, so no change falls between the two.
    connection().connect(service, path, properties, changedSignal, {manager}, QString(), this,
                         changedSlot);
    QDBusMessage getAll =
        QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("GetAll"));
    getAll << manager;
    // A NetworkManager that is not running stays so: it is not ours to start.
    getAll.setAutoStartService(false);
    reading = new QDBusPendingCallWatcher(connection().asyncCall(getAll, readingTimeoutMs), this);
    connect(reading, &QDBusPendingCallWatcher::finished, this,
            &NetworkManagerStatus::readingArrived);
}

void NetworkManagerStatus::settle() const
{
    // The first question asks, and waits for the answer: that is this object's own state.
    auto *self = const_cast<NetworkManagerStatus *>(this);
    self->start();
    if (reading) {
        reading->waitForFinished();
        self->readingArrived();
    }
}

void NetworkManagerStatus::readingArrived()
{
    if (!reading)
        return;
    const QDBusPendingReply<QVariantMap> reply = *reading;
    // Read once: a watcher waited for by hand still tells of its end later.
    reading->disconnect(this);
    std::exchange(reading, nullptr)->deleteLater();
    if (reply.isError()) {
        // No NetworkManager: nothing is known, and nothing will be.
        connection().disconnect(service, path, properties, changedSignal, {manager}, QString(),
                                this, changedSlot);
        return;
    }
    known = true;
    // The first reading is what held all along: it tells no change.
    const QVariantMap values = reply.value();
    state = values.value(QStringLiteral("State")).toUInt();
    metered = values.value(QStringLiteral("Metered")).toUInt();
}

void NetworkManagerStatus::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                             const QStringList &)
{
    // Before the reading, a change is already in it.
    if (!known || interface != manager)
        return;
    const Reach wasReach = reachOf(state);
    const bool wasMetered = meteredOf(metered);
    state = changed.value(QStringLiteral("State"), state).toUInt();
    metered = changed.value(QStringLiteral("Metered"), metered).toUInt();
    // Both are taken before either is told: a pass that network-up starts reads the metering.
    if (reachOf(state) != wasReach)
        emit reachabilityChanged(reachOf(state) == Reach::Global);
    if (meteredOf(metered) != wasMetered)
        emit meteredChanged(meteredOf(metered));
}

bool NetworkManagerStatus::isKnown() const
{
    settle();
    return known;
}

bool NetworkManagerStatus::isReachable() const
{
    settle();
    return !known || reachOf(state) == Reach::Global;
}

bool NetworkManagerStatus::isMetered() const
{
    settle();
    return known && meteredOf(metered);
}
