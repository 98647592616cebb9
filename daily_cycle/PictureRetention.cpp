#include "PictureRetention.h"

#include "DateText.h"
#include "DayMarks.h"
#include "DayNavigator.h"
#include "PictureCleanup.h"
#include "PicturePreferences.h"
#include "SharedPreferences.h"
#include "StoragePlace.h"

using Key = SharedPreferences::Key;

PictureRetention::PictureRetention(DayNavigator &daysIn, const DayMarks *marksIn, QObject *parent)
    : QObject(parent), days(daysIn), marks(marksIn)
{}

void PictureRetention::keepAfterFetch(const FetchReport &)
{
    keepPictures();
}

void PictureRetention::keepPictures()
{
    const auto place = StoragePlace::current();
    if (!place)
        return;
    const QString shown = days.shownDay();
    QStringList keptDays{shown};
    if (const auto remembered = SharedPreferences::stringValue(Key::currentSelectedImageDate))
        keptDays.append(*remembered);
    // The kept days count in every region: a favourite keeps a little more, never less.
    if (marks)
        keptDays.append(marks->favourites(place->region));
    const QStringList moved = PictureCleanup::moveOldDaysToTrash(
        place->folder, PicturePreferences::keepPicturesDays(), DateText::today(), keptDays);
    // The earlier day behind the button may have gone.
    if (!moved.isEmpty() && !shown.isEmpty())
        days.refreshNeighbours();
}
