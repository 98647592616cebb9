#pragma once

#include <QObject>
#include <QVariantMap>

#include <memory>

class QDBusConnection;
class QLockFile;

// The application's one instance per user. A lock file in the user's runtime folder keeps
// it to one even where the session bus cannot; while it runs it also owns its identifier on
// the session bus and answers org.freedesktop.Application there, so a second start (from the
// application menu, where no tray shows the icon) brings up the running one.
class ApplicationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Start {
        Run,               // this process is the one instance
        ActivatedOther,    // another instance runs and was asked to show itself
        OtherUnreachable,  // another instance runs, and no session bus reaches it
        OtherNotAnswering, // another process owns the name on the bus and does not answer
    };

    explicit ApplicationService(const QString &identifier, QObject *parent = nullptr);
    ~ApplicationService() override;

    // To be called before anything uses the session bus. Without a bus address libdbus looks
    // in the runtime folder and, finding no bus there, starts a bus daemon of its own (X11
    // autolaunch) that outlives us; naming the runtime folder's bus leaves it only the first.
    static void avoidBusAutolaunch();

    // Takes the lock and the name, or finds the instance that holds them and asks it to
    // show itself. Anything but Run: this process should end.
    Start start();

    // The object path for an identifier: "/" and its dots turned into slashes.
    static QString objectPath(const QString &identifier);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData);
    Q_SCRIPTABLE void ActivateAction(const QString &actionName, const QVariantList &parameter,
                                     const QVariantMap &platformData);

signals:
    void activationRequested();

private:
    bool registerName(QDBusConnection &bus);
    Start activateOther(QDBusConnection &bus, bool lockIsOurs);

    QString name;
    std::unique_ptr<QLockFile> lock;
    bool registered = false;
};
