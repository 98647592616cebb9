#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>

// Keeps the storage folder to the age the user chose by moving older days to the desktop's
// trash (the freedesktop.org trash: the home trash, or for a folder on another file system
// that file system's own).
//
// Only the store's own days are ever touched: a day's picture and its info file together,
// both regular files (no links, no folders) directly in the folder, named "yyyy-MM-dd" or
// "yyyy-MM-dd_CODE" (CODE one of the regions' codes) + ".jpg" and ".json". A picture without
// its info file, and every other file, stays: the folder may be the user's own pictures
// folder. Nothing is deleted outright, and nothing is copied: a file the trash does not take
// by a rename stays where it is. The trash is used only when its folder, "files/" and "info/"
// are folders of the user's that the user can write; else nothing moves.
//
// Thread: may run on any thread, and on several at once; it keeps no state between calls.
class PictureCleanup
{
public:
    PictureCleanup() = delete;

    // How much one call may do. Each call still moves at least one day when there is one, so
    // that calls always make headway.
    struct Limits
    {
        // Files moved or tried.
        int files = 400;
        // From the call's start, listing the folder included.
        std::chrono::milliseconds time{500};
    };
    struct Outcome
    {
        // The names of the files moved.
        QStringList moved;
        // Old days are left that a further call can move. False when the trash refused (a
        // further call would only fail again) or everything old has gone.
        bool workLeft = false;
    };

    // The day a file name of the store names; invalid for every other name.
    static QDate dayOfStoredFile(const QString &fileName);

    // Moves to the trash the days of the store in `folder` that lie more than `keepDays` days
    // before `today`, oldest first, except the days in `keptDays` ("yyyy-MM-dd", in any region).
    // `keepDays` 0 keeps everything. Each file is tried at most once a call; a failed move is
    // logged under the debug category and the call goes on with the next day, or ends when the
    // trash itself refused.
    static Outcome moveOldDaysToTrash(const QString &folder, int keepDays, QDate today,
                                      const QStringList &keptDays, const Limits &limits);
    // The same within the default limits; gives the names of the files moved.
    static QStringList moveOldDaysToTrash(const QString &folder, int keepDays, QDate today,
                                          const QStringList &keptDays);
};
