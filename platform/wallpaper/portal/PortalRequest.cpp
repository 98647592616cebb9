/*
 * Makes a request token and works out the object path that belongs to it, so a caller can
 * subscribe before it sends the request.
 */
#include "PortalRequest.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QRandomGenerator>

QString PortalRequest::path(const QString &uniqueName, const QString &token)
{
    // ":1.42" with token "t" ends in /request/1_42/t.
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

QString PortalRequest::newToken()
{
    // The count tells this process's tokens apart, even if the random part repeats.
    static QAtomicInteger<quint32> counter;
    return QStringLiteral("lumivale_%1_%2")
        .arg(counter.fetchAndAddRelaxed(1))
        .arg(QRandomGenerator::global()->generate());
}
