#pragma once

#include "FetchReport.h"

#include <QObject>

class DayNavigator;

// Keeps the storage folder to the age the user chose ("KeepPicturesDays"): after every pass
// or Today action, and when the choice changes, the store's days older than that go to the
// desktop's trash (PictureCleanup), never the day shown nor the remembered one. When days
// went, the steps to the nearest stored days are searched again.
class PictureRetention : public QObject
{
    Q_OBJECT

public:
    // `days` tells the day shown and must outlive the retention.
    explicit PictureRetention(DayNavigator &days, QObject *parent = nullptr);

    // Moves the days older than the choice to the trash, now.
    void keepPictures();
    // The same, once a pass or Today action has ended.
    void keepAfterFetch(const FetchReport &report);

private:
    DayNavigator &days;
};
