#pragma once

#include "NetworkStatus.h"

#include <QPointer>

class QNetworkInformation;

// The network as Qt's NetworkManager backend of QNetworkInformation reports it (NetworkManager
// on the system bus). Where it cannot load (no system bus, no NetworkManager), nothing is known
// and no signal comes.
class QtNetworkStatus final : public NetworkStatus
{
    Q_OBJECT

public:
    explicit QtNetworkStatus(QObject *parent = nullptr);

    bool isKnown() const override;
    bool isReachable() const override;
    bool isMetered() const override;

private:
    QPointer<QNetworkInformation> information;
};
