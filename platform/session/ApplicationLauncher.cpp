#include "ApplicationLauncher.h"

#include "Bundle.h"

#include <QFileInfo>
#include <QProcess>

QString ApplicationLauncher::executableOf(const QString &bundlePath)
{
    QString name = QFileInfo(bundlePath).fileName();
    if (name.endsWith(QLatin1String(".app")))
        name.chop(4);
    if (name.isEmpty())
        return {};
    return Bundle::executablePath(bundlePath, name);
}

bool ApplicationLauncher::launchApplication(const QString &bundlePath)
{
    const QString executable = executableOf(bundlePath);
    if (executable.isEmpty())
        return false;
    QProcess process;
    process.setProgram(executable);
    // Detached: the application keeps running when the caller quits.
    return process.startDetached();
}
