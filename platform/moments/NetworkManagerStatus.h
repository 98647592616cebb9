#pragma once

#include "NetworkStatus.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <optional>

class QDBusPendingCallWatcher;

// The network as NetworkManager reports it on the system bus: reachable while the manager's
// State is NM_STATE_CONNECTED_GLOBAL (NetworkManager itself sets it only with full
// connectivity, or when it does not check), metered while its Metered reads yes or guessed
// yes. Read once with GetAll, then followed through PropertiesChanged. Without a system bus or
// a NetworkManager on it nothing is known, no signal comes and nothing is asked again.
//
// The reading is asked for on start() or the first question, whichever comes first, and
// answered while the event loop runs; a question asked before the answer waits for it (at
// most a second), so a start-up shows its icon without waiting on the system bus and a
// pass never starts on a guess.
class NetworkManagerStatus final : public NetworkStatus
{
    Q_OBJECT

public:
    // Reads NetworkManager on `bus`; none: the system bus, connected only when it is first
    // needed, so that making the status costs the start nothing.
    explicit NetworkManagerStatus(std::optional<QDBusConnection> bus = std::nullopt,
                                  QObject *parent = nullptr);

    // Asks NetworkManager and starts following it; later calls do nothing.
    void start();

    bool isKnown() const override;
    bool isReachable() const override;
    bool isMetered() const override;

private slots:
    void readingArrived();
    void propertiesChanged(const QString &interface, const QVariantMap &changed,
                           const QStringList &invalidated);

private:
    // Waits for a reading asked for and not yet answered; asks first if nobody has.
    void settle() const;

    // The bus, connected on first use.
    QDBusConnection &connection();

    std::optional<QDBusConnection> bus;
    bool started = false;
    bool known = false;
    uint state = 0;   // NMState
    uint metered = 0; // NMMetered
    QDBusPendingCallWatcher *reading = nullptr;
};
