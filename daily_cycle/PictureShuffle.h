#pragma once

#include "PicturePreferences.h"
#include "ScheduleClock.h"
#include "SleepMonitor.h"
#include "TimeZoneMonitor.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class DayMarks;
class DayNavigator;
class StoredDayIndex;

// The Pictures pane's "Change the picture": at each boundary that "ChangePicture" asks for
// (every whole local hour, or each local day's start), shows a stored day picked at random, as
// a jump does. The day picked is never the day shown nor a hidden one, and is a favourite where
// the choice says so; with nothing to pick, nothing happens. "newDay" (the default) shuffles
// nothing.
//
// The boundary is kept by one exact alarm, armed for the next one and never polling. After a
// resume the alarm is armed again, and a boundary that passed while the system slept shuffles
// once; a change of time zone arms it for the new zone's boundary, and one that made it another
// day there counts as that day's start.
//
// A new day keeps its turn: while automatic download and change are both on, the pass shows
// the new day's picture, so a boundary that begins a new day, or the first one after today's
// picture was stored, shuffles nothing.
//
// Everything runs on the main thread, as the navigator wants.
class PictureShuffle : public QObject
{
    Q_OBJECT

public:
    using ChangePicture = PicturePreferences::ChangePicture;

    struct Sources
    {
        ScheduleClock &clock;
        SleepMonitor &sleep;
        TimeZoneMonitor &timeZone;
    };
    // A number from 0 to `count` - 1, for a `count` of at least 1.
    using Random = std::function<qsizetype(qsizetype count)>;

    // Follows "ChangePicture" from now on and arms the alarm for the choice stored.
    PictureShuffle(DayNavigator &navigator, const StoredDayIndex &days, const DayMarks &marks,
                   const Sources &sources, Random random = systemRandom(),
                   QObject *parent = nullptr);
    ~PictureShuffle() override;

    // The process's random numbers.
    static Random systemRandom();

    // Shows a stored, unhidden day other than the one shown, picked at random among all of them
    // or among the favourites. False, with nothing shown, when there is none.
    bool showRandomDay(bool favouritesOnly);

    // When the next boundary comes; invalid while the choice shuffles nothing.
    QDateTime nextShuffle() const { return due; }

private:
    void arm();
    void boundaryDue();
    void resumed();
    void timeZoneChanged();
    void followPreference(const QString &key);
    void noteStoredDays();
    // The shuffle of a boundary that has passed; `newDay`: it began another local day.
    void boundaryPassed(bool newDay);

    DayNavigator &navigator;
    const StoredDayIndex &days;
    const DayMarks &marks;
    Sources sources;
    Random random;
    std::unique_ptr<ScheduleAlarm> alarm;

    ChangePicture choice = ChangePicture::WithNewDay;
    QDateTime due;
    // The local day when the alarm was armed.
    QDate armedDay;
    // Whether today's picture was stored when last looked at, and whether it came since the
    // last boundary.
    bool todayStored = false;
    bool todayArrived = false;
};
