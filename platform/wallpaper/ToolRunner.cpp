#include "ToolRunner.h"

#include "PlatformLogging.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr std::chrono::milliseconds waitSlice{50};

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
