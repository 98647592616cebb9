#include "DailyCycle.h"

#include "DateText.h"
#include "DayNavigator.h"
#include "PassRunner.h"
#include "SharedPreferences.h"

using Key = SharedPreferences::Key;

DailyCycle::DailyCycle(PassRunner &runner, DayNavigator &daysIn, const BingPictureManager &manager,
                       const DownloadScheduler::Sources &sources, const DayMarks *marksIn,
                       const StoredDayIndex *storedDays, const QDBusConnection &notificationBus,
                       QObject *parent)
    : QObject(parent), days(daysIn), keeper(daysIn, marksIn),
      schedule(runner, sources), reactions(daysIn, schedule, keeper, sources.network),
      notice(manager, notificationBus)
{
    // What follows the end of a pass or Today action, in this order: the retention first, so
    // that the folder holds its final days (and the steps their final targets) before anyone
    // looks; then the notice of a new day, which reads the folder; last the schedule, whose
    // status line says the pass is over and whose backoff may queue the next one.
    connect(&runner, &PassRunner::fetchFinished, &keeper, &PictureRetention::keepAfterFetch);
    connect(&runner, &PassRunner::fetchFinished, &notice, &NewPictureNotifier::notifyOfNewDay);
    connect(&runner, &PassRunner::fetchFinished, &schedule, &DownloadScheduler::scheduleAfter);
    connect(&schedule, &DownloadScheduler::newDayBegan, this, &DailyCycle::showNewDay);
    if (marksIn && storedDays)
        shuffler = std::make_unique<PictureShuffle>(
            daysIn, *storedDays, *marksIn,
            PictureShuffle::Sources{sources.clock, sources.sleep, sources.timeZone});
}

void DailyCycle::showNewDay()
{
    if (SharedPreferences::boolValue(Key::willAutoDownloadNewImages) &&
        SharedPreferences::boolValue(Key::willAutoChangeWallpaper))
        days.showTodayAutomatically();
}
