#pragma once

#include "FetchReport.h"
#include "PictureCleanup.h"

#include <QObject>
#include <QThreadPool>

#include <chrono>

class DayMarks;
class DayNavigator;

// Keeps the storage folder to the age the user chose ("KeepPicturesDays"): after every pass
// or Today action, and when the choice changes, the store's days older than that go to the
// desktop's trash (PictureCleanup), never the day shown, the remembered one or a favourite. When
// days went, the steps to the nearest stored days are searched again.
//
// The moving runs on a thread of its own, a bounded amount at a time (PictureCleanup::Limits):
// a folder of ten thousand old files, a slow disk or a trash that refuses never holds up the
// main thread. While old days are left it carries on a moment later; a trash that refused is
// tried again only at the next pass or change of choice. One run at a time: a request while one
// runs makes one more run after it.
class PictureRetention : public QObject
{
    Q_OBJECT

public:
    // How much one run does, and how long the retention waits before it goes on with what is
    // left.
    struct Pace
    {
        PictureCleanup::Limits limits;
        std::chrono::milliseconds carryOnAfter{2000};
    };

    // `days` tells the day shown; `marks` the favourites (none: there are none). Both must
    // outlive the retention.
    explicit PictureRetention(DayNavigator &days, const DayMarks *marks = nullptr,
                              QObject *parent = nullptr);
    PictureRetention(DayNavigator &days, const DayMarks *marks, const Pace &pace,
                     QObject *parent = nullptr);
    // Waits for a run in progress.
    ~PictureRetention() override;

    // Moves the days older than the choice to the trash, from now on; returns at once.
    void keepPictures();
    // The same, once a pass or Today action has ended.
    void keepAfterFetch(const FetchReport &report);

    // No run is in progress or waiting, and nothing is left to carry on with.
    bool isIdle() const { return !running && !again && !carryingOn; }

signals:
    // A run has ended; `moved` names the files it moved.
    void runEnded(const QStringList &moved);

private:
    // Back on the main thread: what the run moved, and whether old days are left.
    void endRun(const QStringList &moved, bool workLeft);

    DayNavigator &days;
    const DayMarks *marks;
    Pace pace;
    QThreadPool worker;
    bool running = false;
    bool again = false;
    bool carryingOn = false;
};
