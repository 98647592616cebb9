#pragma once

#include "CommandLine.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class QEventLoop;

// The command line's side of the session bus: forwards an action to the running instance
// (org.freedesktop.Application.ActivateAction), starting the program first where none runs,
// and reads or follows its status (org.lumivale.Lumivale.Status). Everything printed on
// failure is one line on standard error, "lumivale: ..."; nothing then goes to standard output.
class CommandClient : public QObject
{
    Q_OBJECT

public:
    // Talks to whoever owns `identifier` on `bus`; `program` is started, without arguments,
    // where an action finds nobody.
    CommandClient(const QDBusConnection &bus, const QString &identifier, const QString &program,
                  QObject *parent = nullptr);
    ~CommandClient() override;

    // Runs an Action, Status or Watch command; gives the exit status (CommandLine::ExitStatus).
    // Watch returns only once interrupted (SIGINT, SIGTERM, SIGHUP) or when standard output
    // closes, with Done.
    int run(const Command &command);

    // How long an instance that was started has to take its name on the bus.
    static constexpr int startTimeoutMs = 30000;

private slots:
    void followProperties(const QString &interface, const QVariantMap &changed,
                          const QStringList &invalidated);

private:
    int activate(const Command &command);
    int printStatus(bool json);
    int watch();
    bool isRunning() const;
    bool startInstance(QString &why);
    std::optional<QVariantMap> readStatus(QString &why) const;
    // Prints the status as a JSON line unless it is the line printed last; false when standard
    // output is gone.
    bool printWatchLine();

    QDBusConnection bus;
    QString identifier;
    QString path;
    QString program;
    QString lastLine;
    QEventLoop *watching = nullptr;
};
