#include "ToolRunner.h"

#include "PlatformLogging.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <langinfo.h>

#include <cstring>

namespace {

constexpr std::chrono::milliseconds waitSlice{50};

// We hand the tools UTF-8 and read UTF-8 back, while they convert their arguments and their
// output to the locale's character set: without LANG (as minimal systems start) that is ASCII,
// and gsettings prints "ü" as "?" while xfconf-query refuses it. Such a locale gets the
// tools' UTF-8 one; a UTF-8 locale stays as it is, so a desktop program that a tool starts
// keeps the user's language. C.UTF-8 is built into glibc.
QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

ToolRunner::Result ToolRunner::run(const QString &program, const QStringList &arguments,
                                   std::chrono::milliseconds timeout)
{
    Result result;
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        qCDebug(lcWallpaper) << "tool not found:" << program;
        return result;
    }

    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setProcessEnvironment(toolEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(int(timeout.count()))) {
        qCDebug(lcWallpaper) << "could not start" << program << process.errorString();
        return result;
    }
    // In slices: a thread asked to stop (the program quitting) ends its tool at once.
    const QDeadlineTimer deadline(timeout);
    while (!process.waitForFinished(int(waitSlice.count()))) {
        if (process.state() == QProcess::NotRunning)
            break;
        const bool stopping = QThread::currentThread()->isInterruptionRequested();
        if (stopping || deadline.hasExpired()) {
            qCDebug(lcWallpaper) << program << (stopping ? "stopped; killed" : "timed out; killed");
            process.kill();
            process.waitForFinished(1000);
            return result;
        }
    }
    result.exitCode = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.succeeded = process.exitStatus() == QProcess::NormalExit && result.exitCode == 0;
    qCDebug(lcWallpaper) << program << arguments << "exit" << result.exitCode
                         << process.readAllStandardError().trimmed();
    return result;
}

bool ToolRunner::isAvailable(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}
