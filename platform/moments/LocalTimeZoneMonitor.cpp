#include "LocalTimeZoneMonitor.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

LocalTimeZoneMonitor::LocalTimeZoneMonitor(const QString &file, QObject *parent)
    : TimeZoneMonitor(parent), zoneFile(file), described(describe())
{
    watcher.addPath(QFileInfo(zoneFile).absolutePath());
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this,
            &LocalTimeZoneMonitor::folderChanged);
}

QString LocalTimeZoneMonitor::describe() const
{
    // One stat and one readlink: QFileInfo would ask for existence apart and turn the time
    // into local time, and each such turn stats the zone file again.
    const QByteArray path = QFile::encodeName(zoneFile);
    struct stat target = {};
    char link[4096];
    const ssize_t linkLength = ::readlink(path.constData(), link, sizeof link);
    const bool exists = ::stat(path.constData(), &target) == 0;
    if (!exists && linkLength < 0)
        return {};
    const QString linked =
        linkLength > 0 ? QFile::decodeName(QByteArray(link, linkLength)) : QString();
    return linked + QLatin1Char('|') + QString::number(exists ? qint64(target.st_size) : -1) +
           QLatin1Char('|') + QString::number(qint64(target.st_mtim.tv_sec)) + QLatin1Char('.') +
           QString::number(qint64(target.st_mtim.tv_nsec));
}

void LocalTimeZoneMonitor::folderChanged()
{
    const QString now = describe();
    if (now == described)
        return;
    described = now;
    emit timeZoneChanged();
}
