#include "PreferenceReactions.h"

#include "DateText.h"
#include "DayNavigator.h"
#include "DownloadScheduler.h"
#include "NetworkStatus.h"
#include "PictureRetention.h"
#include "SharedPreferences.h"

#include <QTimer>

using Key = SharedPreferences::Key;

PreferenceReactions::PreferenceReactions(DayNavigator &daysIn, DownloadScheduler &schedulerIn,
                                         PictureRetention &retentionIn,
                                         const NetworkStatus &networkIn, QObject *parent)
    : QObject(parent), days(daysIn), scheduler(schedulerIn), retention(retentionIn),
      network(networkIn)
{
    connect(&SharedPreferences::changes(), &PreferenceChanges::changed, this,
            &PreferenceReactions::collectChange);
}

void PreferenceReactions::collectChange(const QString &key)
{
    if (changedKeys.isEmpty())
        QTimer::singleShot(0, this, &PreferenceReactions::react);
    changedKeys.insert(key);
}

void PreferenceReactions::react()
{
    const QSet<QString> keys = std::exchange(changedKeys, {});
    if (keys.contains(Key::willAutoDownloadNewImages))
        scheduler.downloadSwitched(SharedPreferences::boolValue(Key::willAutoDownloadNewImages));
    if (keys.contains(Key::downloadedImagesStoragePath) ||
        keys.contains(Key::currentSelectedBingRegion)) {
        scheduler.requestPass(DownloadScheduler::Moment::PlaceChanged);
        // Queued behind the pass, so a day it fetched for the new place can show.
        days.showDayInCurrentPlace();
    }
    bool jumped = false;
    if (keys.contains(Key::willAutoChangeWallpaper) &&
        SharedPreferences::boolValue(Key::willAutoChangeWallpaper))
        jumped = days.showTodayAutomatically();
    // The lock screen takes the day shown now, not only the next one.
    const QString shown = days.shownDay();
    if (!jumped && keys.contains(Key::willChangeLockScreen) &&
        SharedPreferences::boolValue(Key::willChangeLockScreen) && !shown.isEmpty())
        days.jumpToDate(shown);
    if (keys.contains(Key::willDownloadOnMetered) &&
        SharedPreferences::boolValue(Key::willDownloadOnMetered) && network.isMetered())
        scheduler.requestPass(DownloadScheduler::Moment::PicturesAllowed);
    if (keys.contains(Key::keepPicturesDays))
        retention.keepPictures();
}
