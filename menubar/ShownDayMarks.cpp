#include "ShownDayMarks.h"

#include "DateText.h"
#include "DayMarks.h"
#include "StatusBarViewController.h"
#include "StoragePlace.h"
#include "StoredDayIndex.h"

ShownDayMarks::ShownDayMarks(StatusBarViewController &controllerIn, DayMarks &marksIn,
                             const StoredDayIndex &storedDaysIn, QObject *parent)
    : QObject(parent), controller(controllerIn), marks(marksIn), storedDays(storedDaysIn)
{
    connect(&marks, &DayMarks::changed, this, &ShownDayMarks::followMark);
    // Another day shown has marks of its own.
    connect(&controller, &StatusBarViewController::popoverStateChanged, this,
            &ShownDayMarks::showMarks);
}

void ShownDayMarks::viewDidLoad()
{
    showMarks();
}

QString ShownDayMarks::region() const
{
    const auto place = StoragePlace::current();
    return place ? place->region : QString();
}

bool ShownDayMarks::hasShownDay() const
{
    return !controller.shownDay().isEmpty();
}

bool ShownDayMarks::isFavourite() const
{
    return hasShownDay() && marks.isFavourite(controller.shownDay(), region());
}

bool ShownDayMarks::isHidden() const
{
    return hasShownDay() && marks.isHidden(controller.shownDay(), region());
}

void ShownDayMarks::toggleFavourite(QObject *)
{
    if (hasShownDay())
        marks.toggleFavourite(controller.shownDay(), region());
}

void ShownDayMarks::toggleHidden(QObject *)
{
    if (hasShownDay())
        marks.toggleHidden(controller.shownDay(), region());
}

void ShownDayMarks::followMark(const QString &date, const QString &markRegion)
{
    if (markRegion != region())
        return;
    // A jump finds the new day's neighbours and shows its marks itself.
    if (date == controller.shownDay() && isHidden() && leaveHiddenDay())
        return;
    // A step may have led to the day that is hidden now, or may lead to one that is not.
    controller.refreshNeighbours();
    showMarks();
}

bool ShownDayMarks::leaveHiddenDay()
{
    const QDate shown = DateText::toDate(controller.shownDay());
    const QString place = region();
    const auto hidden = [this, &place](QDate day) {
        return marks.isHidden(DateText::fromDate(day), place);
    };
    for (const QDate day :
         {storedDays.nearestBefore(shown, hidden), storedDays.nearestAfter(shown, hidden)}) {
        if (day.isValid() && controller.jumpToDate(DateText::fromDate(day)))
            return true;
    }
    return false;
}

void ShownDayMarks::showMarks()
{
    const bool enabled = hasShownDay();
    for (const auto &[button, on] : {std::pair{favouriteButtonOutlet.data(), isFavourite()},
                                     std::pair{hideButtonOutlet.data(), isHidden()}}) {
        if (!button)
            continue;
        button->setEnabled(enabled);
        button->setChecked(on);
    }
    emit marksShown();
}
