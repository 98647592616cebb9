#include "ApplicationService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

ApplicationService::ApplicationService(const QString &identifier, QObject *parent)
    : QObject(parent), name(identifier)
{}

ApplicationService::~ApplicationService()
{
    if (!registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(name);
    bus.unregisterObject(objectPath(name));
}

QString ApplicationService::objectPath(const QString &identifier)
{
    QString path = QLatin1Char('/') + identifier;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

bool ApplicationService::registerOrActivateRunning()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // The object first, so that whoever sees the name can call it.
    bus.registerObject(objectPath(name), this, QDBusConnection::ExportScriptableSlots);
    if (bus.registerService(name)) {
        registered = true;
        return true;
    }
    bus.unregisterObject(objectPath(name));
    QDBusMessage call = QDBusMessage::createMethodCall(
        name, objectPath(name), QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("Activate"));
    call << QVariantMap();
    bus.call(call, QDBus::Block, 5000);
    return false;
}

void ApplicationService::Activate(const QVariantMap &)
{
    emit activationRequested();
}

void ApplicationService::Open(const QStringList &, const QVariantMap &)
{
    emit activationRequested();
}

void ApplicationService::ActivateAction(const QString &, const QVariantList &, const QVariantMap &)
{
    emit activationRequested();
}
