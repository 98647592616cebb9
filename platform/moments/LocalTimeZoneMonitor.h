#pragma once

#include "TimeZoneMonitor.h"

#include <QFileSystemWatcher>
#include <QString>

// The system's time zone as /etc/localtime names it. The zone is changed by replacing that
// link (or file), so its folder is watched (inotify, no polling) and a change of the entry
// itself is told; other files of the folder changing are not.
class LocalTimeZoneMonitor final : public TimeZoneMonitor
{
    Q_OBJECT

public:
    explicit LocalTimeZoneMonitor(const QString &zoneFile = QStringLiteral("/etc/localtime"),
                                  QObject *parent = nullptr);

private:
    // What identifies the zone file's present state: its link target, size and time.
    QString describe() const;
    void folderChanged();

    const QString zoneFile;
    QString described;
    QFileSystemWatcher watcher;
};
