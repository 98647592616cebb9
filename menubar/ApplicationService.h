#pragma once

#include "DayStatusAdaptor.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

class ApplicationActions;
class ApplicationAdaptor;
class QDBusConnection;
class QLockFile;

// The application's one instance per user. A lock file in the user's runtime folder keeps
// it to one even where the session bus cannot; while it runs it also owns its identifier on
// the session bus and answers org.freedesktop.Application there (ApplicationAdaptor), so a
// second start (from the application menu, where no tray shows the icon), a launcher's action
// or the command line reaches the running one; and it tells the day shown and the cycle's
// status there (DayStatusAdaptor).
class ApplicationService : public QObject
{
    Q_OBJECT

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

    // From now on the bus runs `actions` (which must outlive the service) for ActivateAction,
    // and reads the day shown and the cycle's status from `status`. Calls that came in before
    // wait until then.
    void serve(ApplicationActions &actions, const DayStatusAdaptor::Sources &status);

    // The object path for an identifier: "/" and its dots turned into slashes.
    static QString objectPath(const QString &identifier);

signals:
    // Activate or Open: a second start, a launcher, the notification's "Show".
    void activationRequested();

private:
    bool registerName(QDBusConnection &bus);
    Start activateOther(QDBusConnection &bus, bool lockIsOurs);

    QString name;
    ApplicationAdaptor *application = nullptr;
    std::unique_ptr<QLockFile> lock;
    bool registered = false;
};
