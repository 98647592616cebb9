#include "LocalTimeZoneMonitor.h"

#include <QFileInfo>

LocalTimeZoneMonitor::LocalTimeZoneMonitor(const QString &file, QObject *parent)
    : TimeZoneMonitor(parent), zoneFile(file), described(describe())
{
    watcher.addPath(QFileInfo(zoneFile).absolutePath());
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this,
            &LocalTimeZoneMonitor::folderChanged);
}

QString LocalTimeZoneMonitor::describe() const
{
    const QFileInfo info(zoneFile);
    if (!info.exists() && !info.isSymLink())
        return {};
    return info.symLinkTarget() + QLatin1Char('|') + QString::number(info.size()) +
           QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

void LocalTimeZoneMonitor::folderChanged()
{
    const QString now = describe();
    if (now == described)
        return;
    described = now;
    emit timeZoneChanged();
}
