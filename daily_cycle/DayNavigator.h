#pragma once

#include <QString>

// The day the popover shows, as the parts of the daily cycle beside it see it (the schedule's
// preference reactions, the retention, a shuffle, a gallery): which day is shown, and showing
// another one as the popover's own steps do. Implemented by the popover's controller; every
// call is made on the main thread.
class DayNavigator
{
public:
    virtual ~DayNavigator() = default;

    // The day shown ("yyyy-MM-dd"); empty before the first successful jump.
    virtual QString shownDay() const = 0;
    // Shows `date` when its picture is stored in the storage place as the preferences give it
    // now: the popover's date, description and link, the remembered date, the desktop picture
    // of every screen and the steps to the nearest stored days. False, with nothing changed,
    // when it is not stored. Any stored day can be shown, however far from today.
    virtual bool jumpToDate(const QString &date) = 0;
    // Shows today as the automatic change does: as jumpToDate does, unless the user hid today.
    // False, with nothing changed, when it showed nothing.
    virtual bool showTodayAutomatically() = 0;
    // Queues, behind the work already queued: the day shown in the storage place as it is now,
    // else today, else only the steps searched again. For a change of folder or region.
    virtual void showDayInCurrentPlace() = 0;
    // Searches the steps to the nearest stored days again, for a folder that changed.
    virtual void refreshNeighbours() = 0;
};
