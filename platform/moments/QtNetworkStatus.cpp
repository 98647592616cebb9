#include "QtNetworkStatus.h"

#include <QNetworkInformation>

namespace {

bool online(QNetworkInformation::Reachability reachability)
{
    return reachability == QNetworkInformation::Reachability::Online;
}

} // namespace

QtNetworkStatus::QtNetworkStatus(QObject *parent) : NetworkStatus(parent)
{
    if (!QNetworkInformation::loadBackendByName(u"networkmanager"))
        return;
    information = QNetworkInformation::instance();
    if (!information)
        return;
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                emit reachabilityChanged(online(reachability));
            });
    connect(information, &QNetworkInformation::isMeteredChanged, this,
            &NetworkStatus::meteredChanged);
}

bool QtNetworkStatus::isKnown() const
{
    return information != nullptr;
}

bool QtNetworkStatus::isReachable() const
{
    return !information || online(information->reachability());
}

bool QtNetworkStatus::isMetered() const
{
    return information && information->isMetered();
}
