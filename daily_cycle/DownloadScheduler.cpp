#include "DownloadScheduler.h"

#include "SharedPreferences.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSchedule, "lumivale.schedule", QtWarningMsg)

using namespace std::chrono;
using Kind = CycleStatus::Kind;

namespace {

constexpr seconds firstRetry{30};
constexpr seconds longestRetry{30 * 60};

milliseconds until(const QDateTime &from, const QDateTime &to)
{
    return milliseconds(std::max<qint64>(0, from.msecsTo(to)));
}

} // namespace

DownloadScheduler::DownloadScheduler(PassRunner &runnerIn, const Sources &sourcesIn,
                                     QObject *parent)
    : QObject(parent), runner(runnerIn), sources(sourcesIn),
      retryAlarm(sources.clock.makeAlarm(ScheduleClock::Precision::Seconds)),
      newDayAlarm(sources.clock.makeAlarm(ScheduleClock::Precision::Exact)),
      newDayPassAlarm(sources.clock.makeAlarm(ScheduleClock::Precision::Seconds)),
      mergeAlarm(sources.clock.makeAlarm(ScheduleClock::Precision::Seconds))
{
    connect(&runner, &PassRunner::fetchStarted, this, &DownloadScheduler::showFetching);
    connect(&sources.network, &NetworkStatus::reachabilityChanged, this,
            &DownloadScheduler::takeNetworkUp);
    connect(&sources.network, &NetworkStatus::meteredChanged, this,
            &DownloadScheduler::fetchLeftOutPictures);
    connect(&sources.sleep, &SleepMonitor::resumed, this, &DownloadScheduler::catchUpAfterResume);
    connect(&sources.timeZone, &TimeZoneMonitor::timeZoneChanged, this,
            &DownloadScheduler::rearmForTimeZone);
    connect(retryAlarm.get(), &ScheduleAlarm::fired, this, &DownloadScheduler::runRetry);
    connect(newDayAlarm.get(), &ScheduleAlarm::fired, this, &DownloadScheduler::startNewDay);
    connect(newDayPassAlarm.get(), &ScheduleAlarm::fired, this, &DownloadScheduler::runNewDayPass);
    connect(mergeAlarm.get(), &ScheduleAlarm::fired, this, &DownloadScheduler::runMergedMoment);
    armNewDay();
    updateStatus();
}

DownloadScheduler::~DownloadScheduler() = default;

seconds DownloadScheduler::retryDelay(int failures)
{
    const int doublings = std::clamp(failures - 1, 0, 16);
    return std::min(seconds(firstRetry.count() << doublings), longestRetry);
}

seconds DownloadScheduler::randomDelay(seconds longest)
{
    return seconds(QRandomGenerator::global()->bounded(qint64(longest.count()) + 1));
}

bool DownloadScheduler::requestPass(Moment moment)
{
    // A waiting pass reads the preferences when it starts, so it serves every moment.
    const bool absorbed = runner.isPassWaiting() ||
                          (runner.isPassRunning() && moment != Moment::PlaceChanged) ||
                          retryAt.has_value();
    qCDebug(lcSchedule) << "pass for" << int(moment) << (absorbed ? "absorbed" : "queued");
    if (!absorbed)
        runner.downloadWallpapers();
    return !absorbed;
}

void DownloadScheduler::downloadSwitched(bool on)
{
    lastFetchUnanswered = false;
    if (!on) {
        // A pass with download off fetches nothing, so nothing is retried.
        cancelRetry();
        failures = 0;
        if (lastPass.kind == Kind::Unreachable)
            lastPass = {};
        updateStatus();
        return;
    }
    updateStatus();
    requestPass(Moment::DownloadOn);
}

void DownloadScheduler::showFetching()
{
    fetching = true;
    updateStatus();
}

void DownloadScheduler::scheduleAfter(const FetchReport &report)
{
    fetching = false;
    if (report.queried)
        lastFetchUnanswered = report.answered == 0;
    if (!report.downloadPass) {
        todayUnanswered = report.queried && report.answered == 0;
        updateStatus();
        return;
    }
    if (report.queried && report.answered == 0 &&
        !SharedPreferences::boolValue(SharedPreferences::Key::willAutoDownloadNewImages)) {
        // A pass the user asked for with automatic download off: nothing retries it.
        updateStatus();
        return;
    }
    if (!report.queried) {
        cancelRetry();
        failures = 0;
    } else if (report.answered > 0) {
        // Back to the hourly rhythm; the moments that came since have had their pass.
        cancelRetry();
        failures = 0;
        lastPass = {Kind::Updated, sources.clock.now()};
        mergedUntil = sources.clock.now().addSecs(mergeInterval.count());
        mergeAfterPass = true;
        mergedMoment.reset();
        mergeAlarm->stop();
    } else {
        ++failures;
        const seconds delay = retryDelay(failures);
        retryAt = sources.clock.now().addSecs(delay.count());
        retryAlarm->start(delay);
        failedWhileReachable = sources.network.isReachable();
        lastPass = {Kind::Unreachable, *retryAt};
        qCDebug(lcSchedule) << "unanswered pass" << failures << "retry in" << delay.count() << "s";
    }
    updateStatus();
}

void DownloadScheduler::takeNetworkUp(bool reachable)
{
    if (reachable)
        takeMoment(Moment::NetworkUp);
}

void DownloadScheduler::takeMoment(Moment moment)
{
    const QDateTime now = sources.clock.now();
    // A window that only a repeated Today action opened does not hold back the network the
    // waiting retry is for.
    const bool endsOfflineWait =
        moment == Moment::NetworkUp && !mergeAfterPass && retryAt && !failedWhileReachable;
    if (mergedUntil.isValid() && now < mergedUntil && !endsOfflineWait) {
        qCDebug(lcSchedule) << "moment" << int(moment) << "merged until" << mergedUntil;
        // A resume says more than a network that came back: it also re-armed the new day.
        if (!mergedMoment || moment == Moment::Resume)
            mergedMoment = moment;
        if (!mergeAlarm->isActive())
            mergeAlarm->start(until(now, mergedUntil));
        return;
    }
    runMoment(moment);
}

void DownloadScheduler::runMoment(Moment moment)
{
    const bool todayAgain = todayUnanswered && !runner.isTodayActionPending();
    repeatUnansweredToday();
    bool asked = false;
    // The wait was for this network: the retry comes now, and a further failure waits longer.
    if (moment == Moment::NetworkUp && retryAt && !failedWhileReachable &&
        !runner.isPassWaiting() && !runner.isPassRunning()) {
        cancelRetry();
        runner.downloadWallpapers();
        asked = true;
    } else {
        asked = requestPass(moment);
    }
    if (asked || todayAgain) {
        mergedUntil = sources.clock.now().addSecs(mergeInterval.count());
        mergeAfterPass = asked;
    }
}

void DownloadScheduler::runMergedMoment()
{
    const std::optional<Moment> moment = std::exchange(mergedMoment, std::nullopt);
    // A network that went again meanwhile has nothing to fetch over.
    if (!moment || (moment == Moment::NetworkUp && !sources.network.isReachable()))
        return;
    runMoment(*moment);
}

void DownloadScheduler::fetchLeftOutPictures(bool metered)
{
    // Off a metered connection the pictures that were left out come now.
    if (!metered)
        requestPass(Moment::PicturesAllowed);
}

void DownloadScheduler::catchUpAfterResume()
{
    // The alarm's timer stood still while the system slept.
    armNewDay();
    takeMoment(Moment::Resume);
}

void DownloadScheduler::rearmForTimeZone()
{
    const QDate before = day;
    armNewDay();
    if (day != before)
        requestPass(Moment::NewDay);
}

void DownloadScheduler::runRetry()
{
    retryAt.reset();
    // A pass that waits or runs gives the answer the retry would.
    if (!runner.isPassWaiting() && !runner.isPassRunning())
        runner.downloadWallpapers();
}

void DownloadScheduler::startNewDay()
{
    const QDateTime now = sources.clock.now();
    if (now < newDayAt) {
        newDayAlarm->start(until(now, newDayAt));
        return;
    }
    armNewDay();
    emit newDayBegan();
    const seconds delay =
        std::clamp(sources.newDayDelay(longestNewDayDelay), seconds(0), longestNewDayDelay);
    qCDebug(lcSchedule) << "new day; its pass in" << delay.count() << "s";
    newDayPassAlarm->start(delay);
}

void DownloadScheduler::runNewDayPass()
{
    requestPass(Moment::NewDay);
}

void DownloadScheduler::armNewDay()
{
    const QDateTime now = sources.clock.now();
    day = now.date();
    // The first moment of the next day, which is not always 00:00 (some zones skip midnight).
    const QDate next = day.addDays(1);
    newDayAt = now.timeSpec() == Qt::TimeZone ? next.startOfDay(now.timeZone()) : next.startOfDay();
    // Zone data that gives no later start would make the alarm fire at once, again and again.
    if (!newDayAt.isValid() || newDayAt <= now)
        newDayAt = now.addSecs(3600);
    newDayAlarm->start(until(now, newDayAt));
}

void DownloadScheduler::cancelRetry()
{
    retryAlarm->stop();
    retryAt.reset();
}

void DownloadScheduler::repeatUnansweredToday()
{
    if (!todayUnanswered || runner.isTodayActionPending())
        return;
    todayUnanswered = false;
    runner.jumpToToday();
}

void DownloadScheduler::updateStatus()
{
    CycleStatus status = lastPass;
    if (fetching)
        status = {Kind::Fetching, {}};
    else if (!SharedPreferences::boolValue(SharedPreferences::Key::willAutoDownloadNewImages))
        // A Today action or asked-for pass that got no answer tells so, with no next try: none
        // comes by itself with download off.
        status = lastFetchUnanswered ? CycleStatus{Kind::Unreachable, {}}
                                     : CycleStatus{Kind::DownloadOff, {}};
    if (status == current)
        return;
    current = status;
    emit statusChanged(current);
}
