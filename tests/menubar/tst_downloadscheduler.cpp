// The download schedule with a clock of its own (hours pass without waiting) over the real
// controller, the real HTTP client and the loopback archive; the network, logind and the time
// zone are stand-ins here (see ScheduleTestSupport.h).
#include "DateText.h"
#include "DownloadPasses.h"
#include "DownloadScheduler.h"
#include "FakeArchive.h"
#include "NetworkHttpClient.h"
#include "PreferenceReactions.h"
#include "RecordingWallpaperBackend.h"
#include "ScheduleTestSupport.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "StatusBarViewController.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using Key = SharedPreferences::Key;

namespace {

QDateTime at(const char *zone, QDate date, QTime time)
{
    return QDateTime(date, time, QTimeZone(zone));
}

QDateTime berlin(QDate date, QTime time)
{
    return at("Europe/Berlin", date, time);
}

} // namespace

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

private:
    void make(const QDateTime &start);
    void archiveAnswers(bool answers);
    // Seconds to the waiting retry; 0 when none waits.
    int retryWait() const;

    QTemporaryDir folder;
    std::unique_ptr<FakeArchive> archive;
    std::unique_ptr<NetworkHttpClient> http;
    RecordingWallpaperBackend backend;
    RecordingActivationPolicy policy;
    RecordingWorkspace workspace;
    RecordingLoginItems loginItems;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<StandInNetwork> network;
    std::unique_ptr<StandInSleep> sleep;
    std::unique_ptr<StandInTimeZone> timeZone;
    std::unique_ptr<StatusBarViewController> controller;
    std::unique_ptr<DownloadScheduler> scheduler;
    std::unique_ptr<PreferenceReactions> reactions;
    std::unique_ptr<QSignalSpy> queued;
    std::unique_ptr<DownloadPasses> passes;
};

void DownloadSchedulerTest::init()
{
    SharedPreferences::removeAllPreferences();
    QVERIFY(folder.isValid());
    archive = std::make_unique<FakeArchive>();
    QVERIFY(archive->listen());
    serveDays(*archive, DateText::today(), 3);
    http = std::make_unique<NetworkHttpClient>();
    backend.attached = {{QStringLiteral("screen"), QRect(0, 0, 1280, 1024)}};
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
}

void DownloadSchedulerTest::cleanup()
{
    reactions.reset();
    scheduler.reset();
    queued.reset();
    passes.reset();
    controller.reset();
    http.reset();
    archive.reset();
    QDir(folder.path()).removeRecursively();
    SharedPreferences::removeAllPreferences();
}

void DownloadSchedulerTest::make(const QDateTime &start)
{
    clock = std::make_unique<ManualClock>(start);
    network = std::make_unique<StandInNetwork>();
    sleep = std::make_unique<StandInSleep>();
    timeZone = std::make_unique<StandInTimeZone>();
    controller = std::make_unique<StatusBarViewController>(
        StatusBarServices{*http, backend, policy, workspace, loginItems,
                          ArchiveSettings{archive->origin(), archive->origin()}, network.get()});
    queued =
        std::make_unique<QSignalSpy>(controller.get(), &StatusBarViewController::downloadQueued);
    passes = std::make_unique<DownloadPasses>(*controller);
    scheduler = std::make_unique<DownloadScheduler>(
        *controller, DownloadScheduler::Sources{*clock, *network, *sleep, *timeZone});
    reactions = std::make_unique<PreferenceReactions>(*controller, *scheduler, *network);
}

void DownloadSchedulerTest::archiveAnswers(bool answers)
{
    archive->clearFaults();
    if (!answers)
        archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                          {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
}

int DownloadSchedulerTest::retryWait() const
{
    const auto retry = scheduler->nextRetry();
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
    make(berlin({2026, 6, 10}, {10, 0}));

    QList<int> seen;
    for (const bool answers : std::as_const(answered)) {
        archiveAnswers(answers);
        const qsizetype before = queued->size();
        if (const int wait = retryWait()) {
            // Not a second early.
            clock->advance(std::chrono::seconds(wait) - 1s);
            QCOMPARE(queued->size(), before);
            clock->advance(1s);
        } else {
            controller->downloadWallpapers();
        }
        QCOMPARE(queued->size(), before + 1);
        const FetchReport report = passes->next();
        QCOMPARE(report.queried, download);
        QCOMPARE(report.answered > 0, download && answers);
        seen.append(retryWait());
    }
    QCOMPARE(seen, waits);
    if (!download)
        QVERIFY(archive->requests().isEmpty());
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
}

void DownloadSchedulerTest::requestsDuringTheBackoff()
{
    QFETCH(QString, moment);
    QFETCH(QTime, start);
    QFETCH(bool, failedOffline);
    QFETCH(bool, runsAtOnce);
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    make(berlin({2026, 6, 10}, start));
    archiveAnswers(false);
    if (failedOffline)
        network->setReachable(false);
    controller->downloadWallpapers();
    passes->next();
    QCOMPARE(retryWait(), 30);

    const qsizetype before = queued->size();
    clock->advance(15s);
    if (moment == u"resume") {
        sleep->resume();
    } else if (moment == u"region") {
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("DE"));
    } else if (moment == u"network") {
        network->setReachable(false);
        network->setReachable(true);
    }
    // Preference changes are taken on the next turn of the event loop.
    QCoreApplication::processEvents();

    if (runsAtOnce) {
        QCOMPARE(queued->size(), before + 1);
    } else {
        QCOMPARE(queued->size(), before);
        clock->advance(15s);
        QCOMPARE(queued->size(), before + 1);
    }
    passes->next();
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
    make(berlin({2026, 6, 10}, {12, 0}));
    // The first query of a pass or a Today action takes long to answer.
    archive->setFault(QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=-1&cc="),
                      {FakeArchive::FaultKind::DelayHeaders, 200, 1500, 0, {}});
    QSignalSpy started(controller.get(), &StatusBarViewController::fetchStarted);
    // Waiting: behind a Today action.
    if (!running)
        controller->jumpToToday();
    controller->downloadWallpapers();
    QVERIFY(started.wait(10000));
    QCOMPARE(started.first().first().toBool(), running);
    const qsizetype before = queued->size();

    if (moment == u"resume")
        sleep->resume();
    else if (moment == u"network") {
        network->setReachable(false);
        network->setReachable(true);
    } else if (moment == u"region")
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("DE"));
    QCoreApplication::processEvents();

    QCOMPARE(queued->size() - before, morePasses);
}

void DownloadSchedulerTest::newDayRunsAPass_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("toNewDay");   // seconds from the start to the next day
    QTest::addColumn<int>("dayAfterIt"); // seconds that next day lasts

    QTest::newRow("Berlin, two seconds to midnight")
        << berlin({2026, 6, 10}, {23, 59, 58}) << 2 << 24 * 3600;
    QTest::newRow("before the 23-hour day")
        << berlin({2026, 3, 28}, {23, 59, 58}) << 2 << 23 * 3600;
    QTest::newRow("before the 25-hour day")
        << berlin({2026, 10, 24}, {23, 59, 58}) << 2 << 25 * 3600;
    // 2018-11-04 began at 01:00 there: the clocks went from 00:00 straight to 01:00.
    QTest::newRow("a zone whose day began at one")
        << at("America/Sao_Paulo", {2018, 11, 3}, {23, 59, 58}) << 2 << 23 * 3600;
    QTest::newRow("Tokyo, an hour before midnight")
        << at("Asia/Tokyo", {2026, 3, 28}, {23, 0}) << 3600 << 24 * 3600;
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
    QCOMPARE(queued->size(), 0);
    clock->advance(1s);
    QCOMPARE(queued->size(), 1);
    QVERIFY(passes->next().answered > 0);

    // Re-armed for the day after, however long this one is.
    clock->advance(std::chrono::seconds(dayAfterIt) - 1s);
    QCOMPARE(queued->size(), 1);
    clock->advance(1s);
    QCOMPARE(queued->size(), 2);
    passes->next();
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
    QTest::newRow("resume past midnight") << "resume" << berlin({2026, 6, 10}, {22, 0}) << 3 * 3600
                                          << QByteArray("Europe/Berlin") << true << 23 * 3600;
    // 20:00 in Berlin is 04:00 of the next day in Tokyo.
    QTest::newRow("to a zone where it is tomorrow")
        << "zone" << berlin({2026, 1, 15}, {20, 0}) << 0 << QByteArray("Asia/Tokyo") << true
        << 20 * 3600;
    QTest::newRow("to a zone where it is still today")
        << "zone" << berlin({2026, 1, 15}, {10, 0}) << 0 << QByteArray("Europe/London") << false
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
    QCOMPARE(queued->size(), passAtOnce ? 1 : 0);
    if (passAtOnce)
        passes->next();
    const qsizetype before = queued->size();

    // The alarm armed before the event is gone; the new one comes at the new midnight.
    clock->advance(std::chrono::seconds(toNewDay) - 1s);
    QCOMPARE(queued->size(), before);
    clock->advance(1s);
    QCOMPARE(queued->size(), before + 1);
    QCOMPARE(clock->now().time(), QTime(0, 0));
    passes->next();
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
    make(berlin({2026, 6, 10}, {12, 0}));
    archiveAnswers(todayAnswered);
    if (!todayAnswered)
        network->setReachable(false);
    controller->jumpToToday();
    QVERIFY(passes->finished.wait(30000));
    QCOMPARE(controller->popoverState().date.isEmpty(), !todayAnswered);
    archiveAnswers(true);
    const auto todayQueries = [this] {
        return archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")).size();
    };
    const qsizetype queriesBefore = todayQueries();

    if (moment == u"resume")
        sleep->resume();
    else {
        network->setReachable(false);
        network->setReachable(true);
    }

    if (runsAgain) {
        QVERIFY(passes->finished.wait(30000));
        QCOMPARE(controller->popoverState().date, DateText::fromDate(DateText::today()));
        QCOMPARE(todayQueries() - queriesBefore, 2);
    } else {
        QCoreApplication::processEvents();
        QVERIFY(controller->workQueue().isIdle());
        QCOMPARE(todayQueries(), queriesBefore);
    }
}

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    DownloadSchedulerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_downloadscheduler.moc"
