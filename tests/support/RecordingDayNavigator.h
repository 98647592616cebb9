#pragma once

#include "DateText.h"
#include "DayNavigator.h"
#include "SharedPreferences.h"
#include "StoredDays.h"

#include <QStringList>

// A stand-in for the popover's controller where only the day shown matters: it shows a day
// when its picture is stored in the storage place the preferences give, as the controller
// does, and records each jump; it sets no desktop picture and searches no steps.
class RecordingDayNavigator final : public DayNavigator
{
public:
    QStringList jumps;
    QString shown;

    QString shownDay() const override { return shown; }
    bool jumpToDate(const QString &date) override
    {
        using Key = SharedPreferences::Key;
        const QString folder =
            SharedPreferences::stringValue(Key::downloadedImagesStoragePath).value_or(QString());
        const QString region =
            SharedPreferences::stringValue(Key::currentSelectedBingRegion).value_or(QString());
        if (!StoredDays::pictureStored(folder, region, DateText::toDate(date)))
            return false;
        jumps.append(date);
        shown = date;
        return true;
    }
    void showDayInCurrentPlace() override {}
    void refreshNeighbours() override {}
};
