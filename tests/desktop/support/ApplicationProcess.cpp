#include "ApplicationProcess.h"

void ApplicationProcess::start(QProcess &process, const QString &program, const QString &origin,
                               const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMIVALE_ARCHIVE_ORIGIN"), origin);
    environment.insert(QStringLiteral("LUMIVALE_PICTURE_ORIGIN"), origin);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
}

void ApplicationProcess::end(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}
