#include "StoredDays.h"

#include "BingPictureManager.h"
#include "DateText.h"
#include "StorageNames.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

bool isUsablePlace(const QString &folder, const QString &region)
{
    return StorageNames::isUsableFolder(folder) && StorageNames::isNamePart(region);
}

// A regular file of its own, not a link that points at one.
bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

} // namespace

QList<QDate> StoredDays::list(const QString &folder, const QString &region)
{
    if (!isUsablePlace(folder, region))
        return {};
    QList<QDate> days;
    // The iterator's type filter reads the entry types the listing gives, so 2,000 days cost
    // one pass over the folder and no call per file. The suffix is checked here: a name filter
    // would bring in a pattern engine for one comparison.
    QDirIterator entries(folder, QDir::Files | QDir::NoSymLinks);
    while (entries.hasNext()) {
        entries.next();
        const QString fileName = entries.fileName();
        if (!fileName.endsWith(u".jpg"))
            continue;
        const auto name = StorageNames::parseStoredName(fileName);
        if (name && name->region == region)
            days.append(name->day);
    }
    std::sort(days.begin(), days.end(), std::greater<QDate>());
    return days;
}

bool StoredDays::pictureStored(const QString &folder, const QString &region, QDate date)
{
    return date.isValid() && isUsablePlace(folder, region) &&
           isPlainFile(BingPictureManager::imageFilePath(folder, DateText::fromDate(date), region));
}

bool StoredDays::infoStored(const QString &folder, const QString &region, QDate date)
{
    return date.isValid() && isUsablePlace(folder, region) &&
           isPlainFile(BingPictureManager::infoFilePath(folder, DateText::fromDate(date), region));
}
