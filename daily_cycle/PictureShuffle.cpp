#include "PictureShuffle.h"

#include "DateText.h"
#include "DayMarks.h"
#include "DayNavigator.h"
#include "SharedPreferences.h"
#include "StoredDayIndex.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>

Q_LOGGING_CATEGORY(lcShuffle, "lumivale.shuffle", QtWarningMsg)

using namespace std::chrono;
using Key = SharedPreferences::Key;

namespace {

milliseconds until(const QDateTime &from, const QDateTime &to)
{
    return milliseconds(std::max<qint64>(0, from.msecsTo(to)));
}

// The next whole hour of local time: an hour after the start of this one, counted in real
// time, so that the repeated hour of a 25-hour day has its own boundary.
QDateTime nextWholeHour(const QDateTime &now)
{
    const QTime time = now.time();
    const qint64 intoHour = (time.minute() * 60 + time.second()) * 1000 + time.msec();
    return now.addMSecs(3'600'000 - intoHour);
}

// The first moment of the next local day, which is not always 00:00 (some zones skip
// midnight, one skipped a whole day).
QDateTime nextDayStart(const QDateTime &now)
{
    const QDate next = now.date().addDays(1);
    return now.timeSpec() == Qt::TimeZone ? next.startOfDay(now.timeZone()) : next.startOfDay();
}

bool isHourly(PictureShuffle::ChangePicture choice)
{
    return choice == PictureShuffle::ChangePicture::HourlyFromAll ||
           choice == PictureShuffle::ChangePicture::HourlyFromFavourites;
}

} // namespace

PictureShuffle::PictureShuffle(DayNavigator &navigatorIn, const StoredDayIndex &daysIn,
                               const DayMarks &marksIn, const Sources &sourcesIn, Random randomIn,
                               QObject *parent)
    : QObject(parent), navigator(navigatorIn), days(daysIn), marks(marksIn), sources(sourcesIn),
      random(std::move(randomIn)), alarm(sources.clock.makeAlarm(ScheduleClock::Precision::Exact))
{
    connect(alarm.get(), &ScheduleAlarm::fired, this, &PictureShuffle::boundaryDue);
    connect(&sources.sleep, &SleepMonitor::resumed, this, &PictureShuffle::resumed);
    connect(&sources.timeZone, &TimeZoneMonitor::timeZoneChanged, this,
            &PictureShuffle::timeZoneChanged);
    connect(&SharedPreferences::changes(), &PreferenceChanges::changed, this,
            &PictureShuffle::followPreference);
    connect(&days, &StoredDayIndex::changed, this, &PictureShuffle::noteStoredDays);
    choice = PicturePreferences::changePicture();
    arm();
}

PictureShuffle::~PictureShuffle() = default;

PictureShuffle::Random PictureShuffle::systemRandom()
{
    return [](qsizetype count) {
        return qsizetype(QRandomGenerator::global()->bounded(qint64(count)));
    };
}

bool PictureShuffle::showRandomDay(bool favouritesOnly)
{
    const QString shown = navigator.shownDay();
    const QString region = days.region();
    QStringList candidates;
    for (const QDate &day : days.days()) {
        const QString date = DateText::fromDate(day);
        if (date == shown || marks.isHidden(date, region) ||
            (favouritesOnly && !marks.isFavourite(date, region)))
            continue;
        candidates.append(date);
    }
    // A day that went since it was listed is not shown; another is tried.
    while (!candidates.isEmpty()) {
        const qsizetype pick =
            std::clamp<qsizetype>(random(candidates.size()), 0, candidates.size() - 1);
        if (navigator.jumpToDate(candidates.at(pick))) {
            qCDebug(lcShuffle) << "shuffled to" << candidates.at(pick);
            return true;
        }
        candidates.removeAt(pick);
    }
    return false;
}

void PictureShuffle::arm()
{
    const QDateTime now = sources.clock.now();
    armedDay = now.date();
    todayStored = days.contains(armedDay);
    if (choice == ChangePicture::WithNewDay) {
        alarm->stop();
        due = {};
        return;
    }
    due = isHourly(choice) ? nextWholeHour(now) : nextDayStart(now);
    // Zone data that gives no later boundary would make the alarm fire at once, again and again.
    if (!due.isValid() || due <= now)
        due = now.addSecs(3600);
    alarm->start(until(now, due));
}

void PictureShuffle::boundaryDue()
{
    const QDateTime now = sources.clock.now();
    if (now < due) {
        alarm->start(until(now, due));
        return;
    }
    const bool newDay = now.date() != armedDay;
    // The hour's stand-in for a day start the zone does not give is no boundary by itself.
    if (isHourly(choice) || newDay)
        boundaryPassed(newDay);
    arm();
}

void PictureShuffle::resumed()
{
    // The alarm's timer stood still while the system slept.
    const QDateTime now = sources.clock.now();
    const bool newDay = now.date() != armedDay;
    if (due.isValid() && now >= due && (isHourly(choice) || newDay))
        boundaryPassed(newDay);
    arm();
}

void PictureShuffle::timeZoneChanged()
{
    const bool newDay = sources.clock.now().date() != armedDay;
    if (due.isValid() && newDay)
        boundaryPassed(true);
    arm();
}

void PictureShuffle::followPreference(const QString &key)
{
    if (key != Key::changePicture)
        return;
    const ChangePicture stored = PicturePreferences::changePicture();
    if (stored == choice)
        return;
    // The new choice's first shuffle comes at its first boundary, not at once.
    choice = stored;
    arm();
}

void PictureShuffle::noteStoredDays()
{
    const bool stored = days.contains(sources.clock.now().date());
    if (stored && !todayStored)
        todayArrived = true;
    todayStored = stored;
}

void PictureShuffle::boundaryPassed(bool newDay)
{
    const bool arrived = todayArrived;
    todayArrived = false;
    const bool passShowsNewDay = SharedPreferences::boolValue(Key::willAutoDownloadNewImages) &&
                                 SharedPreferences::boolValue(Key::willAutoChangeWallpaper);
    if (passShowsNewDay && (newDay || arrived)) {
        qCDebug(lcShuffle) << "the new day keeps its turn";
        return;
    }
    showRandomDay(choice != ChangePicture::HourlyFromAll);
}
