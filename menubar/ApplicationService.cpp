#include "ApplicationService.h"

#include "ApplicationAdaptor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// How long a running instance has to answer Activate.
constexpr int activateTimeoutMs = 5000;

} // namespace

ApplicationService::ApplicationService(const QString &identifier, QObject *parent)
    : QObject(parent), name(identifier),
      application(new ApplicationAdaptor(this, QDBusConnection::sessionBus()))
{
    connect(application, &ApplicationAdaptor::activationRequested, this,
            &ApplicationService::activationRequested);
}

ApplicationService::~ApplicationService()
{
    if (!registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(name);
    bus.unregisterObject(objectPath(name));
}

void ApplicationService::avoidBusAutolaunch()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With no runtime folder there is no bus of the user's to find either.
    const QString bus =
        (runtime.isEmpty() ? QStringLiteral("/nonexistent") : runtime) + QStringLiteral("/bus");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(bus));
}

QString ApplicationService::objectPath(const QString &identifier)
{
    QString path = QLatin1Char('/') + identifier;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

ApplicationService::Start ApplicationService::start()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    lock = std::make_unique<QLockFile>(runtime + QLatin1Char('/') + name + QStringLiteral(".lock"));
    // Stale only when its process is gone, however long the instance has been running.
    lock->setStaleLockTime(0);
    // A lock that cannot be made at all (no runtime folder) leaves the bus to decide.
    const bool held =
        !runtime.isEmpty() && !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return held ? Start::OtherUnreachable : Start::Run;
    if (!held && registerName(bus))
        return Start::Run;
    return activateOther(bus, !held);
}

bool ApplicationService::registerName(QDBusConnection &bus)
{
    // The object first, so that whoever sees the name can call it.
    bus.registerObject(objectPath(name), this, QDBusConnection::ExportAdaptors);
    registered = bus.registerService(name);
    if (!registered)
        bus.unregisterObject(objectPath(name));
    return registered;
}

ApplicationService::Start ApplicationService::activateOther(QDBusConnection &bus, bool lockIsOurs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        name, objectPath(name), QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, activateTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Start::ActivatedOther;
    const QDBusError::ErrorType error = QDBusError(reply).type();
    if (error == QDBusError::ServiceUnknown) {
        // The name's owner is gone: with the lock ours, this process is the instance. Without
        // it, the instance that holds the lock runs where no bus reaches it.
        if (lockIsOurs) {
            registerName(bus);
            return Start::Run;
        }
        return Start::OtherUnreachable;
    }
    return Start::OtherNotAnswering;
}

void ApplicationService::serve(ApplicationActions &actions, const DayStatusAdaptor::Sources &status)
{
    // A child of the registered object, where the bus finds it.
    new DayStatusAdaptor(this, objectPath(name), QDBusConnection::sessionBus(), status);
    application->setActions(&actions);
}
