#include "DailyCycle.h"

#include "PassRunner.h"

DailyCycle::DailyCycle(PassRunner &runner, DayNavigator &days, const BingPictureManager &manager,
                       const DownloadScheduler::Sources &sources,
                       const QDBusConnection &notificationBus, QObject *parent)
    : QObject(parent), keeper(days), schedule(runner, sources),
      reactions(days, schedule, keeper, sources.network), notice(manager, notificationBus)
{
    // What follows the end of a pass or Today action, in this order: the retention first, so
    // that the folder holds its final days (and the steps their final targets) before anyone
    // looks; then the notice of a new day, which reads the folder; last the schedule, whose
    // status line says the pass is over and whose backoff may queue the next one.
    connect(&runner, &PassRunner::fetchFinished, &keeper, &PictureRetention::keepAfterFetch);
    connect(&runner, &PassRunner::fetchFinished, &notice, &NewPictureNotifier::notifyOfNewDay);
    connect(&runner, &PassRunner::fetchFinished, &schedule, &DownloadScheduler::scheduleAfter);
}
