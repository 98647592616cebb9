#include "QtNetworkStatus.h"

#include <QNetworkInformation>

#include <utility>

namespace {

bool online(QNetworkInformation::Reachability reachability)
{
    return reachability == QNetworkInformation::Reachability::Online;
}

} // namespace

QtNetworkStatus::QtNetworkStatus(QObject *parent) : NetworkStatus(parent) {}

void QtNetworkStatus::start() const
{
    if (std::exchange(started, true))
        return;
    if (!QNetworkInformation::loadBackendByName(u"networkmanager"))
        return;
    information = QNetworkInformation::instance();
    if (!information)
        return;
    // The signals are this object's own; emitting them changes nothing it holds.
    auto *self = const_cast<QtNetworkStatus *>(this);
    connect(information, &QNetworkInformation::reachabilityChanged, self,
            [self](QNetworkInformation::Reachability reachability) {
                emit self->reachabilityChanged(online(reachability));
            });
    connect(information, &QNetworkInformation::isMeteredChanged, self,
            &NetworkStatus::meteredChanged);
}

bool QtNetworkStatus::isKnown() const
{
    start();
    return information != nullptr;
}

bool QtNetworkStatus::isReachable() const
{
    start();
    return !information || online(information->reachability());
}

bool QtNetworkStatus::isMetered() const
{
    start();
    return information && information->isMetered();
}
