#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The built application as the session tests run it: against the loopback archive, with its
// output passed on to the test's.
class ApplicationProcess
{
public:
    ApplicationProcess() = delete;

    // Starts `program` in `process` with the picture archive and its pictures at `origin`.
    static void start(QProcess &process, const QString &program, const QString &origin,
                      const QStringList &arguments = {});
    // Asks `process` to end, and kills it when it has not ended within five seconds.
    static void end(QProcess &process);
};
