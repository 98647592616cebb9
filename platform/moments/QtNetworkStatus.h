#pragma once

#include "NetworkStatus.h"

#include <QPointer>

class QNetworkInformation;

// The network as Qt's NetworkManager backend of QNetworkInformation reports it (NetworkManager
// on the system bus). Where it cannot load (no system bus, no NetworkManager), nothing is known
// and no signal comes. The backend loads on the first question or start(), whichever comes
// first, so that a start-up can show its icon before it pays for the plugin.
class QtNetworkStatus final : public NetworkStatus
{
    Q_OBJECT

public:
    explicit QtNetworkStatus(QObject *parent = nullptr);

    // Loads the backend and starts following it; later calls do nothing.
    void start() const;

    bool isKnown() const override;
    bool isReachable() const override;
    bool isMetered() const override;

private:
    mutable bool started = false;
    mutable QPointer<QNetworkInformation> information;
};
