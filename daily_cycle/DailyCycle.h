#pragma once

#include "DownloadScheduler.h"
#include "NewPictureNotifier.h"
#include "PictureRetention.h"
#include "PreferenceReactions.h"

#include <QDBusConnection>
#include <QObject>

class BingPictureManager;
class DayNavigator;
class PassRunner;

// The daily cycle beside the popover's controller: when passes run (the schedule), what changes
// of preference start (the reactions), the folder kept to its age (the retention) and the
// notice of a new day. It owns those parts and is the one place that connects what follows the
// end of a pass, in the order they need.
class DailyCycle : public QObject
{
    Q_OBJECT

public:
    // `runner` and `days` (the controller), `manager` and the sources must outlive the cycle.
    DailyCycle(PassRunner &runner, DayNavigator &days, const BingPictureManager &manager,
               const DownloadScheduler::Sources &sources,
               const QDBusConnection &notificationBus = QDBusConnection::sessionBus(),
               QObject *parent = nullptr);

    DownloadScheduler &scheduler() { return schedule; }
    PictureRetention &retention() { return keeper; }
    NewPictureNotifier &notifier() { return notice; }

private:
    // The new day shows at its start when its picture is stored already (the archive names
    // tomorrow's day ahead), as the pass that follows would show it.
    void showNewDay();

    DayNavigator &days;
    PictureRetention keeper;
    DownloadScheduler schedule;
    PreferenceReactions reactions;
    NewPictureNotifier notice;
};
