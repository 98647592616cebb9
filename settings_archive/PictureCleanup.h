#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Keeps the storage folder to the age the user chose by moving older days to the desktop's
// trash.
//
// Only the store's own files are ever touched: regular files (no links, no folders) directly in
// the folder, named "yyyy-MM-dd" or "yyyy-MM-dd_CODE" (CODE one of the regions' codes) + ".jpg"
// or ".json". Every other file stays, since the folder may be the user's own pictures folder.
// Nothing is deleted outright: a file the trash does not take stays where it is.
class PictureCleanup
{
public:
    PictureCleanup() = delete;

    // The day a file name of the store names; invalid for every other name.
    static QDate dayOfStoredFile(const QString &fileName);

    // Moves to the trash each of the store's files in `folder` whose day lies more than
    // `keepDays` days before `today`, except those of the days in `keptDays` ("yyyy-MM-dd", in
    // any region). `keepDays` 0 keeps everything. Returns the names of the files moved.
    static QStringList moveOldDaysToTrash(const QString &folder, int keepDays, QDate today,
                                          const QStringList &keptDays);
};
