#pragma once

#include "FetchReport.h"

#include <QObject>

class DayMarks;
class DayNavigator;

// Keeps the storage folder to the age the user chose ("KeepPicturesDays"): after every pass
// or Today action, and when the choice changes, the store's days older than that go to the
// desktop's trash (PictureCleanup), never the day shown, the remembered one or a favourite. When
// days went, the steps to the nearest stored days are searched again.
class PictureRetention : public QObject
{
    Q_OBJECT

public:
    // `days` tells the day shown; `marks` the favourites (none: there are none). Both must
    // outlive the retention.
    explicit PictureRetention(DayNavigator &days, const DayMarks *marks = nullptr,
                              QObject *parent = nullptr);

    // Moves the days older than the choice to the trash, now.
    void keepPictures();
    // The same, once a pass or Today action has ended.
    void keepAfterFetch(const FetchReport &report);

private:
    DayNavigator &days;
    const DayMarks *marks;
};
