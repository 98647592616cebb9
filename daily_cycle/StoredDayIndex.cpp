#include "StoredDayIndex.h"

#include "SharedPreferences.h"
#include "StorageNames.h"
#include "StoredDays.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <limits>

using Key = SharedPreferences::Key;

namespace {

constexpr int anyDistance = std::numeric_limits<int>::max();

// The folder itself when it exists, else its nearest existing parent, whose change tells that
// the folder has been made; nothing for a folder that is no place to store.
QString placeToWatch(const QString &folder)
{
    if (!StorageNames::isUsableFolder(folder))
        return {};
    QString path = QDir::cleanPath(folder);
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return {};
        path = parent;
    }
    return path;
}

} // namespace

StoredDayIndex::StoredDayIndex(QObject *parent) : QObject(parent)
{
    burst.setSingleShot(true);
    burst.setInterval(burstMilliseconds);
    connect(&burst, &QTimer::timeout, this, &StoredDayIndex::refresh);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &StoredDayIndex::folderTouched);
    connect(&SharedPreferences::changes(), &PreferenceChanges::changed, this,
            &StoredDayIndex::followPreference);
    readPlace();
    watchPlace();
    storedDays = StoredDays::list(placeFolder, placeRegion);
}

bool StoredDayIndex::contains(QDate day) const
{
    return std::binary_search(storedDays.cbegin(), storedDays.cend(), day, std::greater<QDate>());
}

QDate StoredDayIndex::nearestBefore(QDate day, int withinDays, const Skip &skip) const
{
    if (!day.isValid())
        return {};
    // Newest first: the days before `day` start behind it.
    auto it = std::upper_bound(storedDays.cbegin(), storedDays.cend(), day, std::greater<QDate>());
    for (; it != storedDays.cend(); ++it) {
        if (it->daysTo(day) > withinDays)
            return {};
        if (!skip || !skip(*it))
            return *it;
    }
    return {};
}

QDate StoredDayIndex::nearestAfter(QDate day, int withinDays, const Skip &skip) const
{
    if (!day.isValid())
        return {};
    auto it = std::lower_bound(storedDays.cbegin(), storedDays.cend(), day, std::greater<QDate>());
    // `it` is the first day not after `day`; the later days lie in front of it, nearest last.
    while (it != storedDays.cbegin()) {
        --it;
        if (day.daysTo(*it) > withinDays)
            return {};
        if (!skip || !skip(*it))
            return *it;
    }
    return {};
}

QDate StoredDayIndex::nearestBefore(QDate day, const Skip &skip) const
{
    return nearestBefore(day, anyDistance, skip);
}

QDate StoredDayIndex::nearestAfter(QDate day, const Skip &skip) const
{
    return nearestAfter(day, anyDistance, skip);
}

void StoredDayIndex::refresh()
{
    burst.stop();
    watchPlace();
    const QList<QDate> listed = StoredDays::list(placeFolder, placeRegion);
    if (listed == storedDays)
        return;
    storedDays = listed;
    emit changed();
}

void StoredDayIndex::followPreference(const QString &key)
{
    if (key != Key::downloadedImagesStoragePath && key != Key::currentSelectedBingRegion)
        return;
    const QString folderBefore = placeFolder;
    const QString regionBefore = placeRegion;
    readPlace();
    if (placeFolder == folderBefore && placeRegion == regionBefore)
        return;
    burst.stop();
    watchPlace();
    storedDays = StoredDays::list(placeFolder, placeRegion);
    emit changed();
}

void StoredDayIndex::folderTouched(const QString &path)
{
    // A parent's change matters only once it has made the folder.
    if (path != QDir::cleanPath(placeFolder)) {
        if (placeToWatch(placeFolder) == path)
            return;
        watchPlace();
    }
    if (!burst.isActive())
        burst.start();
}

void StoredDayIndex::readPlace()
{
    placeFolder =
        SharedPreferences::stringValue(Key::downloadedImagesStoragePath).value_or(QString());
    placeRegion =
        SharedPreferences::stringValue(Key::currentSelectedBingRegion).value_or(QString());
}

void StoredDayIndex::watchPlace()
{
    const QString wanted = placeToWatch(placeFolder);
    const QStringList watched = watcher.directories();
    if (watched.size() == 1 && watched.first() == wanted)
        return;
    if (!watched.isEmpty())
        watcher.removePaths(watched);
    if (!wanted.isEmpty())
        watcher.addPath(wanted);
}
