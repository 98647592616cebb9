// The download schedule with a clock of its own (hours pass without waiting) over stand-ins
// for the controller (FakePassRunner.h: the test ends each pass with the answer it chooses) and
// for the network, logind and the time zone (ScheduleTestSupport.h). The real controller's
// passes, and the real moments, have suites of their own.
#include "DailyCycle.h"
#include "DateText.h"
#include "FakePassRunner.h"
#include "ScheduleTestSupport.h"
#include "SharedPreferences.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using Key = SharedPreferences::Key;

class DownloadSchedulerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void retrySchedule_data();
    void retrySchedule();
    void requestsDuringTheBackoff_data();
    void requestsDuringTheBackoff();
    void requestsWhileAPassWaitsOrRuns_data();
    void requestsWhileAPassWaitsOrRuns();
    void newDayRunsAPass_data();
    void newDayRunsAPass();
    void newDayAfterResumeOrZoneChange_data();
    void newDayAfterResumeOrZoneChange();
    void unansweredTodayRunsAgain_data();
    void unansweredTodayRunsAgain();
    void statusFollowsThePasses();
    void newDayPassWaitsItsDelay();
    void momentsAreMerged_data();
    void momentsAreMerged();
    void preferenceChangesAreNotHeldBack();
    void unansweredFetchWithDownloadOff_data();
    void unansweredFetchWithDownloadOff();

private:
    void make(const QDateTime &start);
    // Seconds to the waiting retry; 0 when none waits.
    int retryWait() const;
    DownloadScheduler &scheduler() { return cycle->scheduler(); }

    OfflinePictureManager pictures;
    std::unique_ptr<StandInMoments> moments;
    ManualClock *clock = nullptr;
    StandInNetwork *network = nullptr;
    StandInSleep *sleep = nullptr;
    StandInTimeZone *timeZone = nullptr;
    std::unique_ptr<FakePassRunner> runner;
    FakeDayNavigator days;
    std::unique_ptr<DailyCycle> cycle;
    // The new day's pass's wait in this test; the program draws it at random.
    std::chrono::seconds newDayDelay{0};
};

void DownloadSchedulerTest::init()
{
    SharedPreferences::removeAllPreferences();
    days = {};
    newDayDelay = 0s;
}

void DownloadSchedulerTest::cleanup()
{
    cycle.reset();
    runner.reset();
    moments.reset();
    SharedPreferences::removeAllPreferences();
}

void DownloadSchedulerTest::make(const QDateTime &start)
{
    moments = std::make_unique<StandInMoments>(start);
    clock = &moments->clock;
    network = &moments->network;
    sleep = &moments->sleep;
    timeZone = &moments->timeZone;
    runner = std::make_unique<FakePassRunner>();
    cycle =
        std::make_unique<DailyCycle>(*runner, days, pictures.manager,
                                     DownloadScheduler::Sources{*clock, *network, *sleep, *timeZone,
                                                                [this](std::chrono::seconds) {
                                                                    return newDayDelay;
                                                                }});
}

int DownloadSchedulerTest::retryWait() const
{
    const auto retry = cycle->scheduler().nextRetry();
    return retry ? int(clock->now().secsTo(*retry)) : 0;
}

void DownloadSchedulerTest::retrySchedule_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<QList<bool>>("answered"); // whether the archive answers each pass
    QTest::addColumn<QList<int>>("waits");     // seconds to the retry after each; 0: none

    QTest::newRow("doubling up to half an hour")
        << true << QList<bool>(9, false)
        << QList<int>{30, 60, 120, 240, 480, 960, 1800, 1800, 1800};
    QTest::newRow("answers end the retries, the next failure starts over")
        << true << QList<bool>{false, false, true, false, false} << QList<int>{30, 60, 0, 30, 60};
    QTest::newRow("download off never retries")
        << false << QList<bool>{false, false} << QList<int>{0, 0};
}

// Each pass is the retry of the one before when one waits, else the hourly timer's.
void DownloadSchedulerTest::retrySchedule()
{
    QFETCH(bool, download);
    QFETCH(QList<bool>, answered);
    QFETCH(QList<int>, waits);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, download);
    make(berlinTime({2026, 6, 10}, {10, 0}));

    QList<int> seen;
    for (const bool answers : std::as_const(answered)) {
        const int before = runner->passesAsked;
        if (const int wait = retryWait()) {
            // Not a second early.
            clock->advance(std::chrono::seconds(wait) - 1s);
            QCOMPARE(runner->passesAsked, before);
            clock->advance(1s);
        } else {
            // The hourly timer's pass.
            runner->downloadWallpapers();
        }
        QCOMPARE(runner->passesAsked, before + 1);
        // With download off a pass asks the archive nothing.
        runner->finish(answers, download);
        seen.append(retryWait());
    }
    QCOMPARE(seen, waits);
}

void DownloadSchedulerTest::requestsDuringTheBackoff_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<bool>("failedOffline"); // the network was down when the pass failed
    QTest::addColumn<bool>("runsAtOnce");

    QTest::newRow("resume") << "resume" << QTime(12, 0) << false << false;
    QTest::newRow("a new day") << "new day" << QTime(23, 59, 50) << false << false;
    QTest::newRow("another region") << "region" << QTime(12, 0) << false << false;
    QTest::newRow("the network back, the pass failed with it up")
        << "network" << QTime(12, 0) << false << false;
    // The wait was for the network: it ends when the network comes back.
    QTest::newRow("the network back, the pass failed with it down")
        << "network" << QTime(12, 0) << true << true;
    QTest::newRow("resume, the pass failed with the network down")
        << "resume" << QTime(12, 0) << true << false;
    // The resume repeats an unanswered Today action; the network that follows is still the one
    // the wait was for.
    QTest::newRow("the network back after a resume repeated Today")
        << "resume, then the network" << QTime(12, 0) << true << true;
}

void DownloadSchedulerTest::requestsDuringTheBackoff()
{
    QFETCH(QString, moment);
    QFETCH(QTime, start);
    QFETCH(bool, failedOffline);
    QFETCH(bool, runsAtOnce);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    make(berlinTime({2026, 6, 10}, start));
    if (failedOffline)
        network->setReachable(false);
    const bool todayFirst = moment == u"resume, then the network";
    if (todayFirst) {
        runner->jumpToToday();
        runner->finish(false);
    }
    runner->downloadWallpapers();
    runner->finish(false);
    QCOMPARE(retryWait(), 30);

    const int before = runner->passesAsked;
    clock->advance(15s);
    if (moment == u"resume") {
        sleep->resume();
    } else if (moment == u"region") {
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("DE"));
    } else if (moment == u"network") {
        network->setReachable(false);
        network->setReachable(true);
    } else if (todayFirst) {
        sleep->resume();
        QCOMPARE(runner->todayActionsAsked, 2);
        runner->finish(false);
        clock->advance(5s);
        network->setReachable(true);
    }
    // Preference changes are taken on the next turn of the event loop.
    QCoreApplication::processEvents();
    // A Today action asked again goes before the pass.
    if (runner->isTodayActionPending())
        runner->finish(false);

    if (runsAtOnce) {
        QCOMPARE(runner->passesAsked, before + 1);
    } else {
        QCOMPARE(runner->passesAsked, before);
        clock->advance(15s);
        QCOMPARE(runner->passesAsked, before + 1);
    }
    runner->finish(false);
    // Either way that was the first retry: a further failure waits twice as long.
    QCOMPARE(retryWait(), 60);
}

void DownloadSchedulerTest::requestsWhileAPassWaitsOrRuns_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("morePasses");

    QTest::newRow("waiting, resume") << false << "resume" << 0;
    QTest::newRow("waiting, the network back") << false << "network" << 0;
    // It has not started: it reads the new region when it does.
    QTest::newRow("waiting, another region") << false << "region" << 0;
    QTest::newRow("running, resume") << true << "resume" << 0;
    // It fetches for the old region.
    QTest::newRow("running, another region") << true << "region" << 1;
}

void DownloadSchedulerTest::requestsWhileAPassWaitsOrRuns()
{
    QFETCH(bool, running);
    QFETCH(QString, moment);
    QFETCH(int, morePasses);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    make(berlinTime({2026, 6, 10}, {12, 0}));
    QSignalSpy started(runner.get(), &PassRunner::fetchStarted);
    // Waiting: behind a Today action that is asking the archive.
    if (!running)
        runner->jumpToToday();
    runner->downloadWallpapers();
    runner->start();
    QCOMPARE(started.first().first().toBool(), running);
    const int before = runner->passesAsked;

    if (moment == u"resume")
        sleep->resume();
    else if (moment == u"network") {
        network->setReachable(false);
        network->setReachable(true);
    } else if (moment == u"region")
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("DE"));
    QCoreApplication::processEvents();

    QCOMPARE(runner->passesAsked - before, morePasses);
}

void DownloadSchedulerTest::newDayRunsAPass_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("toNewDay");   // seconds from the start to the next day
    QTest::addColumn<int>("dayAfterIt"); // seconds that next day lasts

    QTest::newRow("Berlin, two seconds to midnight")
        << berlinTime({2026, 6, 10}, {23, 59, 58}) << 2 << 24 * 3600;
    QTest::newRow("before the 23-hour day")
        << berlinTime({2026, 3, 28}, {23, 59, 58}) << 2 << 23 * 3600;
    QTest::newRow("before the 25-hour day")
        << berlinTime({2026, 10, 24}, {23, 59, 58}) << 2 << 25 * 3600;
    // 2018-11-04 began at 01:00 there: the clocks went from 00:00 straight to 01:00.
    QTest::newRow("a zone whose day began at one")
        << zoneTime("America/Sao_Paulo", {2018, 11, 3}, {23, 59, 58}) << 2 << 23 * 3600;
    // Samoa went from 2011-12-29 straight to 2011-12-31: the day after has no start there. The
    // alarm waits an hour instead of firing at once, again and again.
    QTest::newRow("a zone that skips the next day")
        << zoneTime("Pacific/Apia", {2011, 12, 29}, {23, 30}) << 3600 << 84600;
    QTest::newRow("Tokyo, an hour before midnight")
        << zoneTime("Asia/Tokyo", {2026, 3, 28}, {23, 0}) << 3600 << 24 * 3600;
    // The system's own local time; the suite runs with TZ=Europe/Berlin.
    QTest::newRow("local time, before the 23-hour day")
        << QDateTime(QDate(2026, 3, 28), QTime(23, 59, 58)) << 2 << 23 * 3600;
}

void DownloadSchedulerTest::newDayRunsAPass()
{
    QFETCH(QDateTime, start);
    QFETCH(int, toNewDay);
    QFETCH(int, dayAfterIt);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    make(start);

    clock->advance(std::chrono::seconds(toNewDay) - 1s);
    QCOMPARE(runner->passesAsked, 0);
    clock->advance(1s);
    QCOMPARE(runner->passesAsked, 1);
    runner->finish(true);

    // Re-armed for the day after, however long this one is.
    clock->advance(std::chrono::seconds(dayAfterIt) - 1s);
    QCOMPARE(runner->passesAsked, 1);
    clock->advance(1s);
    QCOMPARE(runner->passesAsked, 2);
    runner->finish(true);
}

void DownloadSchedulerTest::newDayAfterResumeOrZoneChange_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("slept");       // seconds asleep before the event
    QTest::addColumn<QByteArray>("zone"); // the zone after the event
    QTest::addColumn<bool>("passAtOnce");
    QTest::addColumn<int>("toNewDay"); // seconds from the event to the next day

    // Asleep from 22:00 to 01:00: the old alarm would come at 03:00.
    QTest::newRow("resume past midnight")
        << "resume" << berlinTime({2026, 6, 10}, {22, 0}) << 3 * 3600 << QByteArray("Europe/Berlin")
        << true << 23 * 3600;
    // 20:00 in Berlin is 04:00 of the next day in Tokyo.
    QTest::newRow("to a zone where it is tomorrow")
        << "zone" << berlinTime({2026, 1, 15}, {20, 0}) << 0 << QByteArray("Asia/Tokyo") << true
        << 20 * 3600;
    QTest::newRow("to a zone where it is still today")
        << "zone" << berlinTime({2026, 1, 15}, {10, 0}) << 0 << QByteArray("Europe/London") << false
        << 15 * 3600;
}

void DownloadSchedulerTest::newDayAfterResumeOrZoneChange()
{
    QFETCH(QString, event);
    QFETCH(QDateTime, start);
    QFETCH(int, slept);
    QFETCH(QByteArray, zone);
    QFETCH(bool, passAtOnce);
    QFETCH(int, toNewDay);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    make(start);

    clock->sleep(std::chrono::seconds(slept));
    clock->setTimeZone(QTimeZone(zone));
    if (event == u"resume")
        sleep->resume();
    else
        timeZone->change();
    QCOMPARE(runner->passesAsked, passAtOnce ? 1 : 0);
    if (passAtOnce)
        runner->finish(true);
    const int before = runner->passesAsked;

    // The alarm armed before the event is gone; the new one comes at the new midnight.
    clock->advance(std::chrono::seconds(toNewDay) - 1s);
    QCOMPARE(runner->passesAsked, before);
    clock->advance(1s);
    QCOMPARE(runner->passesAsked, before + 1);
    QCOMPARE(clock->now().time(), QTime(0, 0));
    runner->finish(true);
}

void DownloadSchedulerTest::unansweredTodayRunsAgain_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("todayAnswered");
    QTest::addColumn<bool>("runsAgain");

    QTest::newRow("the network back after an unanswered Today") << "network" << false << true;
    QTest::newRow("resume after an unanswered Today") << "resume" << false << true;
    QTest::newRow("the network back after an answered Today") << "network" << true << false;
}

// A first start offline: automatic download is off, so no pass fetches; the Today action the
// start ran is what runs again.
void DownloadSchedulerTest::unansweredTodayRunsAgain()
{
    QFETCH(QString, moment);
    QFETCH(bool, todayAnswered);
    QFETCH(bool, runsAgain);
    make(berlinTime({2026, 6, 10}, {12, 0}));
    if (!todayAnswered)
        network->setReachable(false);
    runner->jumpToToday();
    runner->finish(todayAnswered);

    if (moment == u"resume")
        sleep->resume();
    else {
        network->setReachable(false);
        network->setReachable(true);
    }

    QCOMPARE(runner->todayActionsAsked, runsAgain ? 2 : 1);
    if (runsAgain) {
        // Once: a second moment while it waits asks for no third.
        sleep->resume();
        QCOMPARE(runner->todayActionsAsked, 2);
        runner->finish(true);
    }
}

// The status the popover's line shows: download off, then fetching, then when the archive last
// answered or when the next try comes.
void DownloadSchedulerTest::statusFollowsThePasses()
{
    using Kind = CycleStatus::Kind;
    make(berlinTime({2026, 6, 10}, {10, 2, 40}));
    QCOMPARE(scheduler().status().kind, Kind::DownloadOff);
    QList<Kind> told;
    connect(&scheduler(), &DownloadScheduler::statusChanged, this,
            [&told](const CycleStatus &status) { told.append(status.kind); });

    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    QCoreApplication::processEvents();
    // Turning download on asks for a pass at once.
    QCOMPARE(runner->passesAsked, 1);
    runner->start();
    QCOMPARE(scheduler().status().kind, Kind::Fetching);
    runner->finish(true);
    QCOMPARE(scheduler().status(), (CycleStatus{Kind::Updated, clock->now()}));

    clock->advance(3600s);
    runner->downloadWallpapers();
    runner->finish(false);
    QCOMPARE(scheduler().status(), (CycleStatus{Kind::Unreachable, clock->now().addSecs(30)}));
    // Every change was told once, in order; between "off" and the first fetch the line is empty.
    QCOMPARE(told, (QList<Kind>{Kind::None, Kind::Fetching, Kind::Updated, Kind::Fetching,
                                Kind::Unreachable}));
}

// The day begins on time (its picture shows if it is stored), and its pass comes after the
// delay drawn for it, so that a zone's installations do not all ask the archive at once.
void DownloadSchedulerTest::newDayPassWaitsItsDelay()
{
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);
    newDayDelay = 77s;
    make(berlinTime({2026, 6, 10}, {23, 59, 58}));
    QSignalSpy began(&scheduler(), &DownloadScheduler::newDayBegan);

    clock->advance(2s);
    QCOMPARE(began.size(), 1);
    QCOMPARE(days.jumps, QStringList{DateText::fromDate(DateText::today())});
    QCOMPARE(runner->passesAsked, 0);
    clock->advance(76s);
    QCOMPARE(runner->passesAsked, 0);
    clock->advance(1s);
    QCOMPARE(runner->passesAsked, 1);
    runner->finish(true);

    // Without automatic change the day shown stays until the user steps.
    SharedPreferences::setBool(Key::willAutoChangeWallpaper, false);
    QCoreApplication::processEvents();
    clock->advance(24h);
    QCOMPARE(began.size(), 2);
    QCOMPARE(days.jumps.size(), 1);
}

void DownloadSchedulerTest::momentsAreMerged_data()
{
    QTest::addColumn<QString>("burst");      // "network", "resume" or "both", one every 200 ms
    QTest::addColumn<bool>("passBefore");    // a pass got answers just before them
    QTest::addColumn<bool>("answers");       // the archive answers the passes they start
    QTest::addColumn<int>("passesDuring");   // passes asked in the 20 s of 100 moments
    QTest::addColumn<int>("passesByTheEnd"); // and by the end of the merge interval; -1: the
                                             // backoff's own retries, not counted here

    QTest::newRow("a flapping network after a pass") << "network" << true << true << 0 << 1;
    QTest::newRow("resume after resume after a pass") << "resume" << true << true << 0 << 1;
    QTest::newRow("a flapping network, nothing before") << "network" << false << true << 1 << 2;
    QTest::newRow("resume after resume, nothing before") << "resume" << false << true << 1 << 2;
    QTest::newRow("network and resume mixed") << "both" << false << true << 1 << 2;
    // The backoff is as before; the moments add nothing to it.
    QTest::newRow("a flapping network, the archive away") << "network" << false << false << 1 << -1;
}

void DownloadSchedulerTest::momentsAreMerged()
{
    QFETCH(QString, burst);
    QFETCH(bool, passBefore);
    QFETCH(bool, answers);
    QFETCH(int, passesDuring);
    QFETCH(int, passesByTheEnd);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    make(berlinTime({2026, 6, 10}, {12, 0}));
    if (passBefore) {
        runner->downloadWallpapers();
        runner->finish(true);
    }
    const int before = runner->passesAsked;

    for (int n = 0; n < 100; ++n) {
        clock->advance(200ms);
        const bool networkMoment = burst == u"network" || (burst == u"both" && n % 2 == 0);
        if (networkMoment) {
            network->setReachable(false);
            network->setReachable(true);
        } else {
            sleep->resume();
        }
        // A pass on the loopback archive ends in far less than the next moment.
        if (runner->hasQueued())
            runner->finish(answers);
    }
    QCOMPARE(runner->passesAsked - before, passesDuring);

    if (passesByTheEnd < 0)
        return;
    clock->advance(DownloadScheduler::mergeInterval);
    if (runner->hasQueued())
        runner->finish(answers);
    QCOMPARE(runner->passesAsked - before, passesByTheEnd);
    // And then nothing more until the next moment.
    clock->advance(30min);
    QCOMPARE(runner->passesAsked - before, passesByTheEnd);
}

// What the user changes, or asks for, acts at once, however recent the last pass.
void DownloadSchedulerTest::preferenceChangesAreNotHeldBack()
{
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    make(berlinTime({2026, 6, 10}, {12, 0}));
    runner->downloadWallpapers();
    runner->finish(true);
    network->setReachable(false);
    network->setReachable(true);
    QCOMPARE(runner->passesAsked, 1);

    SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("DE"));
    QCoreApplication::processEvents();
    QCOMPARE(runner->passesAsked, 2);
    QCOMPARE(days.placeShows, 1);
}

void DownloadSchedulerTest::unansweredFetchWithDownloadOff_data()
{
    QTest::addColumn<bool>("pass"); // a pass the user asked for; else the Today action
    QTest::addColumn<bool>("answered");
    QTest::addColumn<CycleStatus::Kind>("status");

    QTest::newRow("Today, no answer") << false << false << CycleStatus::Kind::Unreachable;
    QTest::newRow("Today, answered") << false << true << CycleStatus::Kind::DownloadOff;
    QTest::newRow("a pass asked for, no answer") << true << false << CycleStatus::Kind::Unreachable;
    QTest::newRow("a pass asked for, answered") << true << true << CycleStatus::Kind::DownloadOff;
}

// With automatic download off a fetch the user asked for that got no answer says so, with no
// next try and with no retry armed: nothing would fetch with the switch off. The next fetch
// that gets answers, or the switch, ends it.
void DownloadSchedulerTest::unansweredFetchWithDownloadOff()
{
    QFETCH(bool, pass);
    QFETCH(bool, answered);
    QFETCH(CycleStatus::Kind, status);
    make(berlinTime({2026, 6, 10}, {10, 2, 40}));
    if (pass)
        runner->downloadWallpapers();
    else
        runner->jumpToToday();
    runner->start();
    QCOMPARE(scheduler().status().kind, CycleStatus::Kind::Fetching);
    runner->finish(answered);

    QCOMPARE(scheduler().status(), (CycleStatus{status, {}}));
    QCOMPARE(retryWait(), 0);
    clock->advance(3600s);
    QCOMPARE(runner->passesAsked, pass ? 1 : 0);

    // Answers, or the switch turned on and off, bring back "off".
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, false);
    QCoreApplication::processEvents();
    QCOMPARE(scheduler().status(), (CycleStatus{CycleStatus::Kind::DownloadOff, {}}));
}

LUMIVALE_TEST_MAIN(DownloadSchedulerTest)

#include "tst_downloadscheduler.moc"
