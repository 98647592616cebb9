#include "PreferenceReactions.h"

#include "DateText.h"
#include "DownloadScheduler.h"
#include "NetworkStatus.h"
#include "SharedPreferences.h"
#include "StatusBarViewController.h"

#include <QTimer>

using Key = SharedPreferences::Key;

PreferenceReactions::PreferenceReactions(StatusBarViewController &controllerIn,
                                         DownloadScheduler &schedulerIn,
                                         const NetworkStatus &networkIn, QObject *parent)
    : QObject(parent), controller(controllerIn), scheduler(schedulerIn), network(networkIn)
{
    connect(&SharedPreferences::changes(), &PreferenceChanges::changed, this,
            &PreferenceReactions::changed);
}

void PreferenceReactions::changed(const QString &key)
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
        controller.showDayInCurrentPlace();
    }
    bool jumped = false;
    if (keys.contains(Key::willAutoChangeWallpaper) &&
        SharedPreferences::boolValue(Key::willAutoChangeWallpaper))
        jumped = controller.jumpToDate(DateText::fromDate(DateText::today()));
    // The lock screen takes the day shown now, not only the next one.
    const QString shown = controller.popoverState().date;
    if (!jumped && keys.contains(Key::willChangeLockScreen) &&
        SharedPreferences::boolValue(Key::willChangeLockScreen) && !shown.isEmpty())
        controller.jumpToDate(shown);
    if (keys.contains(Key::willDownloadOnMetered) &&
        SharedPreferences::boolValue(Key::willDownloadOnMetered) && network.isMetered())
        scheduler.requestPass(DownloadScheduler::Moment::PicturesAllowed);
}
