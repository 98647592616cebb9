#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The fake archive as a child process, so that serving it costs the measured process nothing.
struct ArchiveProcess
{
    QProcess process;
    QString origin;

    // Starts `program` on a free port with `arguments`; true once it has told its origin.
    bool start(const QString &program, const QStringList &arguments)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program,
                      QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
        if (!process.waitForStarted(5000))
            return false;
        // Made pictures (photo-like, large variants) can take a while before it listens.
        while (process.waitForReadyRead(60000)) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("origin ")) {
                origin = QString::fromLatin1(line.mid(7));
                return true;
            }
        }
        return false;
    }

    ~ArchiveProcess()
    {
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(1000);
    }
};
