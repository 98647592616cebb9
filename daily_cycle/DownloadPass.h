#pragma once

#include "BingPictureManager.h"
#include "FetchReport.h"
#include "StoragePlace.h"

#include <QList>
#include <QSize>

// One download pass or Today action as it is fetched: the days it asks for, into which place,
// and how. The options are decided on the main thread when the pass starts; the fetching
// itself blocks and runs on the work queue's worker.
class DownloadPass
{
public:
    // Every day a download pass asks for, -1 (tomorrow, where the archive has it) to `last`.
    static DownloadPass forAllDays(const StoragePlace &place, qsizetype last, bool metered,
                                   const QList<QSize> &screensInDevicePixels);
    // The Today action's days, -1 and 0; pictures also on a metered connection, as asked.
    static DownloadPass forToday(const StoragePlace &place,
                                 const QList<QSize> &screensInDevicePixels);

    // Fetches the days in order into the place, in one go (BingPictureManager::fetchWallpapers:
    // the next transfer overlaps the check of the picture before, and the files are flushed
    // together before they are named), telling `report` what it did. Blocks; stops between two
    // days when the thread is asked to stop (quitting). Calls must not overlap.
    void run(BingPictureManager &manager, FetchReport &report) const;

    StoragePlace place;
    qsizetype first = -1;
    qsizetype last = 0;
    BingPictureManager::FetchOptions options;

private:
    DownloadPass(const StoragePlace &place, qsizetype first, qsizetype last,
                 const QList<QSize> &screensInDevicePixels);
};
