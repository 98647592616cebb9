#pragma once

#include "DownloadScheduler.h"
#include "NewPictureNotifier.h"
#include "PictureRetention.h"
#include "PictureShuffle.h"
#include "PreferenceReactions.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>

class BingPictureManager;
class DayMarks;
class DayNavigator;
class PassRunner;
class StoredDayIndex;

// The daily cycle beside the popover's controller: when passes run (the schedule), what changes
// of preference start (the reactions), the folder kept to its age (the retention), the notice
// of a new day and, given the stored days and the user's marks, the shuffle. It owns those parts
// and is the one place that connects what follows the end of a pass, in the order they need.
class DailyCycle : public QObject
{
    Q_OBJECT

public:
    // `runner` and `days` (the controller), `manager`, the sources, `marks` and `storedDays`
    // must outlive the cycle. Without marks no day is a favourite (the retention keeps none for
    // it); without both there is no shuffle.
    DailyCycle(PassRunner &runner, DayNavigator &days, const BingPictureManager &manager,
               const DownloadScheduler::Sources &sources, const DayMarks *marks = nullptr,
               const StoredDayIndex *storedDays = nullptr,
               const QDBusConnection &notificationBus = QDBusConnection::sessionBus(),
               QObject *parent = nullptr);

    DownloadScheduler &scheduler() { return schedule; }
    PictureRetention &retention() { return keeper; }
    NewPictureNotifier &notifier() { return notice; }
    // None without the stored days and the marks.
    PictureShuffle *shuffle() { return shuffler.get(); }

private:
    // The new day shows at its start when its picture is stored already (the archive names
    // tomorrow's day ahead), as the pass that follows would show it.
    void showNewDay();

    DayNavigator &days;
    PictureRetention keeper;
    DownloadScheduler schedule;
    PreferenceReactions reactions;
    NewPictureNotifier notice;
    std::unique_ptr<PictureShuffle> shuffler;
};
