#pragma once

#include <QObject>
#include <QVariantMap>

// The application's presence on the session bus: it owns its identifier there while it runs,
// which keeps it to one instance, and answers org.freedesktop.Application, so a second start
// (from the application menu, where no tray shows the icon) brings up the running one.
class ApplicationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationService(const QString &identifier, QObject *parent = nullptr);
    ~ApplicationService() override;

    // Takes the name. When another instance holds it, asks that one to activate and gives
    // false: this process should end. Without a session bus there is no other instance to
    // find, so it gives true.
    bool registerOrActivateRunning();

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
    QString name;
    bool registered = false;
};
