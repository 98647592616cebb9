#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The days a storage folder holds for one region, read from the folder itself.
//
// A day of region R is stored when its picture "yyyy-MM-dd_R.jpg" ("yyyy-MM-dd.jpg" for the
// empty region) is a regular file directly in the folder: not a link, not a folder, named by
// the store's rule. The info file beside it is not needed, as for every other test of a
// stored day (a picture whose info file is missing still shows, with no description). Names
// of other regions, look-alikes and the user's own files are not days of the region.
class StoredDays
{
public:
    StoredDays() = delete;

    // Every stored day of `region` in `folder`, newest first, from one listing of the folder.
    // None for a folder that is not absolute or cannot be listed, or a region that cannot
    // stand in a file name.
    static QList<QDate> list(const QString &folder, const QString &region);
    // Whether the picture of that day is stored, by the same rule as list().
    static bool pictureStored(const QString &folder, const QString &region, QDate date);
    // Whether the info file of that day is a regular file of the folder.
    static bool infoStored(const QString &folder, const QString &region, QDate date);
};
