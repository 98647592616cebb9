#pragma once

#include "CommandResult.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

class ApplicationActions;

// org.freedesktop.Application on the application's object, as desktops call it for a launcher
// with DBusActivatable=true and the command line calls it for a running instance:
//
//   Activate(a{sv} platform_data)                    the popover, as a second start shows it
//   Open(as uris, a{sv} platform_data)               the same; Lumivale opens no files
//   ActivateAction(s action_name, av parameter,      one of ApplicationActions' named actions;
//                  a{sv} platform_data)              answered once the action has ended
//
// ActivateAction answers an action that is not possible now with the error
// org.lumivale.Lumivale.Error.NotPossible, and an unknown action or a parameter of the wrong type
// with org.freedesktop.DBus.Error.InvalidArgs, each with a one-line message. The bus itself answers
// a call with other argument types (UnknownMethod).
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.freedesktop.Application\">\n"
                "    <method name=\"Activate\">\n"
                "      <arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Open\">\n"
                "      <arg type=\"as\" name=\"uris\" direction=\"in\"/>\n"
                "      <arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"ActivateAction\">\n"
                "      <arg type=\"s\" name=\"action_name\" direction=\"in\"/>\n"
                "      <arg type=\"av\" name=\"parameter\" direction=\"in\"/>\n"
                "      <arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>\n"
                "    </method>\n"
                "  </interface>\n")

public:
    // Serves the interface on the object `service` as registered on `bus`.
    ApplicationAdaptor(QObject *service, const QDBusConnection &bus);
    ~ApplicationAdaptor() override;

    // ActivateAction runs `actions` from now on; the calls that came before run now.
    void setActions(ApplicationActions *actions);

    // The error name for an action that is not possible now.
    static QString notPossibleError();

public slots:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData, const QDBusMessage &message);

signals:
    // Activate or Open: the popover is asked for.
    void activationRequested();

private:
    struct Call
    {
        QString actionName;
        QVariantList parameter;
        QDBusMessage message;
    };

    void run(const Call &call);
    void answer(const QDBusMessage &message, const CommandResult &result) const;

    QDBusConnection bus;
    QPointer<ApplicationActions> actions;
    // Calls that came before the actions were set.
    std::vector<Call> waiting;
};
