#include "DownloadPass.h"

#include "LargePictureRule.h"
#include "PicturePreferences.h"
#include "SharedPreferences.h"

#include <QThread>

using Key = SharedPreferences::Key;

DownloadPass::DownloadPass(const StoragePlace &placeIn, qsizetype firstIn, qsizetype lastIn,
                           const QList<QSize> &screensInDevicePixels)
    : place(placeIn), first(firstIn), last(lastIn)
{
    // The screens of this moment: a screen attached since the last pass counts.
    options.largePicture = LargePictureRule::wantsLargePicture(PicturePreferences::pictureSize(),
                                                               screensInDevicePixels);
}

DownloadPass DownloadPass::forAllDays(const StoragePlace &place, qsizetype last, bool metered,
                                      const QList<QSize> &screensInDevicePixels)
{
    DownloadPass pass(place, -1, last, screensInDevicePixels);
    // A metered connection costs by the byte: the answers only, unless pictures are allowed.
    if (metered && !SharedPreferences::boolValue(Key::willDownloadOnMetered))
        pass.options.downloadPicture = false;
    return pass;
}

DownloadPass DownloadPass::forToday(const StoragePlace &place,
                                    const QList<QSize> &screensInDevicePixels)
{
    return DownloadPass(place, -1, 0, screensInDevicePixels);
}

void DownloadPass::run(BingPictureManager &manager, FetchReport &report) const
{
    BingPictureManager::removeStaleTemporaryFiles(place.folder);
    // Quitting stops the pass between two days; what has arrived by then is still kept.
    const QList<BingPictureManager::FetchOutcome> outcomes =
        manager.fetchWallpapers(place.folder, place.region, first, last, options,
                                [] { return QThread::currentThread()->isInterruptionRequested(); });
    for (const BingPictureManager::FetchOutcome &outcome : outcomes) {
        if (outcome.answered)
            ++report.answered;
        if (outcome.pictureStored)
            report.storedDays.append(outcome.date);
    }
}
