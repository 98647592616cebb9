#include "ToolRunner.h"

#include "PlatformLogging.h"

#include <QProcess>
#include <QStandardPaths>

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
    if (!process.waitForFinished(int(timeout.count()))) {
        qCDebug(lcWallpaper) << program << "timed out; killed";
        process.kill();
        process.waitForFinished(1000);
        return result;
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
