#include "CommandClient.h"

#include "ApplicationAdaptor.h"
#include "ApplicationService.h"
#include "DayStatusAdaptor.h"
#include "DayStatusText.h"
#include "PrintableText.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// How long a fetch may take to answer: a Today action waits behind a pass, whose 17 queries
// each have a 15-second limit, and the pictures after them.
constexpr int fetchTimeoutMs = 10 * 60 * 1000;

void fail(const QString &message)
{
    std::fprintf(stderr, "lumivale: %s\n", qPrintable(PrintableText::of(message)));
}

bool print(const QByteArray &text)
{
    return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) &&
           std::fflush(stdout) == 0;
}

// SIGINT, SIGTERM and SIGHUP end --watch through the event loop: the handler only writes a
// byte into a pipe that the loop reads.
int signalPipe[2] = {-1, -1};

void signalled(int)
{
    const char byte = 0;
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool catchStopSignals()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = signalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        if (::sigaction(signal, &action, nullptr) != 0)
            return false;
    return true;
}

// Where the desktop started us with a startup-notification id or an activation token, the
// instance may use it to take the focus.
QVariantMap platformData()
{
    QVariantMap data;
    const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (!startupId.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), startupId);
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    return data;
}

} // namespace

CommandClient::CommandClient(const QDBusConnection &busIn, const QString &identifierIn,
                             const QString &programIn, QObject *parent)
    : QObject(parent), bus(busIn), identifier(identifierIn),
      path(ApplicationService::objectPath(identifierIn)), program(programIn)
{}

CommandClient::~CommandClient() = default;

int CommandClient::run(const Command &command)
{
    if (!bus.isConnected()) {
        fail(tr("no session bus: %1").arg(bus.lastError().message()));
        return CommandLine::Failed;
    }
    switch (command.kind) {
    case Command::Kind::Action:
        return activate(command);
    case Command::Kind::Status:
        return printStatus(command.json);
    case Command::Kind::Watch:
        return watch();
    case Command::Kind::Run:
    case Command::Kind::Help:
    case Command::Kind::Version:
        break;
    }
    return CommandLine::UsageError;
}

bool CommandClient::isRunning() const
{
    const QDBusConnectionInterface *names = bus.interface();
    return names && names->isServiceRegistered(identifier).value();
}

int CommandClient::activate(const Command &command)
{
    const bool quit = command.action == QLatin1String("quit");
    if (!isRunning()) {
        // Nothing runs, so nothing is left to end.
        if (quit)
            return CommandLine::Done;
        QString why;
        if (!startInstance(why)) {
            fail(tr("could not start Lumivale: %1").arg(why));
            return CommandLine::Failed;
        }
    }

    QDBusMessage call = QDBusMessage::createMethodCall(identifier, path, applicationInterface,
                                                       QStringLiteral("ActivateAction"));
    call << command.action << command.parameter << platformData();
    // Only the instance this client started or found: the bus starts no other one.
    call.setAutoStartService(false);
    const bool fetches =
        command.action == QLatin1String("today") || command.action == QLatin1String("refresh");
    const QDBusMessage reply = bus.call(call, QDBus::Block, fetches ? fetchTimeoutMs : -1);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return CommandLine::Done;
    // The answer to quit may go down with the program.
    if (quit && !isRunning())
        return CommandLine::Done;
    if (reply.errorName() == ApplicationAdaptor::notPossibleError()) {
        fail(reply.errorMessage());
        return CommandLine::NotPossible;
    }
    const QDBusError error(reply);
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
        error.type() == QDBusError::TimedOut)
        fail(tr("Lumivale did not answer"));
    else if (error.type() == QDBusError::ServiceUnknown)
        fail(tr("Lumivale is not running"));
    else
        fail(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
    return CommandLine::Failed;
}

bool CommandClient::startInstance(QString &why)
{
    QProcess process;
    process.setProgram(program);
    // A program of its own: not tied to this terminal, not holding this command's output open
    // (a script reading it would wait for ever), ending neither with this command nor with
    // the terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] { ::setsid(); });

    QEventLoop loop;
    QDBusServiceWatcher watcher(identifier, bus, QDBusServiceWatcher::WatchForRegistration);
    connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        why = process.errorString();
        return false;
    }
    bool ended = false;
    QTimer check;
    check.setInterval(100);
    connect(&check, &QTimer::timeout, &loop, [&] {
        ended = ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        if (ended || isRunning())
            loop.quit();
    });
    check.start();
    QTimer::singleShot(startTimeoutMs, &loop, &QEventLoop::quit);
    if (!isRunning())
        loop.exec();
    if (isRunning())
        return true;
    why = ended ? tr("it ended at once (is a display there?)")
                : tr("it did not appear on the session bus");
    return false;
}

std::optional<QVariantMap> CommandClient::readStatus(QString &why) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(identifier, path, propertiesInterface,
                                                       QStringLiteral("GetAll"));
    call << DayStatusAdaptor::interfaceName();
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        why = QDBusError(reply).type() == QDBusError::ServiceUnknown
                  ? tr("Lumivale is not running")
                  : (reply.errorMessage().isEmpty() ? tr("Lumivale did not answer")
                                                    : reply.errorMessage());
        return std::nullopt;
    }
    return qdbus_cast<QVariantMap>(reply.arguments().first());
}

int CommandClient::printStatus(bool json)
{
    if (!isRunning()) {
        fail(tr("Lumivale is not running"));
        return CommandLine::NotRunning;
    }
    QString why;
    const auto properties = readStatus(why);
    if (!properties) {
        fail(why);
        return CommandLine::Failed;
    }
    const QByteArray text =
        json ? QJsonDocument(DayStatusText::json(*properties)).toJson(QJsonDocument::Compact) + '\n'
             : DayStatusText::text(*properties).toLocal8Bit();
    return print(text) ? CommandLine::Done : CommandLine::Failed;
}

int CommandClient::watch()
{
    if (!catchStopSignals()) {
        fail(tr("cannot watch for interruptions: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        return CommandLine::Failed;
    }
    QEventLoop loop;
    watching = &loop;
    QSocketNotifier stop(signalPipe[0], QSocketNotifier::Read);
    connect(&stop, &QSocketNotifier::activated, &loop, [&loop] { loop.exit(CommandLine::Done); });
    // Listening first, so that no change between the first line and the listening is missed.
    QDBusServiceWatcher owner(identifier, bus, QDBusServiceWatcher::WatchForOwnerChange);
    connect(&owner, &QDBusServiceWatcher::serviceOwnerChanged, this, [this, &loop] {
        if (!printWatchLine())
            loop.exit(CommandLine::Done);
    });
    bus.connect(identifier, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                SLOT(followProperties(QString, QVariantMap, QStringList)));
    if (!printWatchLine())
        return CommandLine::Done;
    const int status = loop.exec();
    watching = nullptr;
    bus.disconnect(identifier, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                   SLOT(followProperties(QString, QVariantMap, QStringList)));
    return status;
}

void CommandClient::followProperties(const QString &interface, const QVariantMap &,
                                     const QStringList &)
{
    if (interface != DayStatusAdaptor::interfaceName())
        return;
    if (!printWatchLine() && watching)
        watching->exit(CommandLine::Done);
}

bool CommandClient::printWatchLine()
{
    QString why;
    const auto properties = isRunning() ? readStatus(why) : std::nullopt;
    const QJsonObject object =
        properties ? DayStatusText::json(*properties) : DayStatusText::notRunning();
    const QString line = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (line == lastLine)
        return true;
    lastLine = line;
    return print(line.toUtf8() + '\n');
}
