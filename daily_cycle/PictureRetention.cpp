#include "PictureRetention.h"

#include "DateText.h"
#include "DayMarks.h"
#include "DayNavigator.h"
#include "PicturePreferences.h"
#include "SharedPreferences.h"
#include "StoragePlace.h"

#include <QMetaObject>
#include <QTimer>

using Key = SharedPreferences::Key;

PictureRetention::PictureRetention(DayNavigator &daysIn, const DayMarks *marksIn, QObject *parent)
    : PictureRetention(daysIn, marksIn, Pace(), parent)
{}

PictureRetention::PictureRetention(DayNavigator &daysIn, const DayMarks *marksIn,
                                   const Pace &paceIn, QObject *parent)
    : QObject(parent), days(daysIn), marks(marksIn), pace(paceIn)
{
    worker.setMaxThreadCount(1);
    // An idle program keeps no thread for it.
    worker.setExpiryTimeout(5000);
    worker.setObjectName(QStringLiteral("lumivale-cleanup"));
}

PictureRetention::~PictureRetention()
{
    worker.waitForDone();
}

void PictureRetention::keepAfterFetch(const FetchReport &)
{
    keepPictures();
}

void PictureRetention::keepPictures()
{
    carryingOn = false;
    if (running) {
        again = true;
        return;
    }
    again = false;
    const auto place = StoragePlace::current();
    const int keepDays = PicturePreferences::keepPicturesDays();
    if (!place || keepDays <= 0)
        return;
    // What must stay is read here, on the main thread, as the run starts.
    QStringList keptDays{days.shownDay()};
    if (const auto remembered = SharedPreferences::stringValue(Key::currentSelectedImageDate))
        keptDays.append(*remembered);
    // The kept days count in every region: a favourite keeps a little more, never less.
    if (marks)
        keptDays.append(marks->favourites(place->region));
    running = true;
    worker.start([this, folder = place->folder, keepDays, today = DateText::today(), keptDays,
                  limits = pace.limits] {
        const PictureCleanup::Outcome outcome =
            PictureCleanup::moveOldDaysToTrash(folder, keepDays, today, keptDays, limits);
        QMetaObject::invokeMethod(
            this, [this, outcome] { endRun(outcome.moved, outcome.workLeft); },
            Qt::QueuedConnection);
    });
}

void PictureRetention::endRun(const QStringList &moved, bool workLeft)
{
    running = false;
    // The earlier day behind the button may have gone.
    if (!moved.isEmpty() && !days.shownDay().isEmpty())
        days.refreshNeighbours();
    emit runEnded(moved);
    if (again)
        keepPictures();
    else if (workLeft) {
        carryingOn = true;
        QTimer::singleShot(pace.carryOnAfter, this, &PictureRetention::keepPictures);
    }
}
