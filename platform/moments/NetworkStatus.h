#pragma once

#include <QObject>

// What the system says about the network: whether the internet is reachable and whether the
// connection is metered (costs by the byte).
class NetworkStatus : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the system knows anything about the network; without that, nothing changes.
    virtual bool isKnown() const = 0;
    // Reachable unless the system says the internet is not; true while nothing is known.
    virtual bool isReachable() const = 0;
    virtual bool isMetered() const = 0;

signals:
    void reachabilityChanged(bool reachable);
    void meteredChanged(bool metered);
};
