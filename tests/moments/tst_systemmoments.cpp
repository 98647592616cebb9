// The schedule's real sources on a private system bus: the NetworkManager status and the logind
// monitor, talking to stand-in services because no NetworkManager or logind can run here
// (networkmanager_standin.cpp, login1_standin.cpp). The controller, the schedule and the
// loopback archive are real. Runs inside tests/desktop/harness/run-session systembus.
#include "DailyCycle.h"
#include "DateText.h"
#include "DownloadPasses.h"
#include "FakeArchive.h"
#include "LocalTimeZoneMonitor.h"
#include "LogindSleepMonitor.h"
#include "NetworkHttpClient.h"
#include "NetworkManagerStatus.h"
#include "RecordingWallpaperBackend.h"
#include "SharedPreferences.h"
#include "StandInProcess.h"
#include "StandInServices.h"
#include "StatusBarViewController.h"
#include "SystemClock.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Key = SharedPreferences::Key;

class SystemMomentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nothingKnownWithoutNetworkManager_data();
    void nothingKnownWithoutNetworkManager();
    void networkStatusReadsTheStandIn_data();
    void networkStatusReadsTheStandIn();
    void networkBackAfterAnOfflineStart();
    void resumeRunsAPass();
    void stormOfMomentsAsksTheArchiveAtMostTwice();
    void meteredPassStoresAnswersOnly();

private:
    void make(const QString &origin);
    int files(const char *pattern) const;

    StandInProcess networkManager;
    StandInProcess login;
    std::unique_ptr<NetworkManagerStatus> network;
    LogindSleepMonitor sleep;
    LocalTimeZoneMonitor timeZone;
    SystemClock clock;
    QTemporaryDir folder;
    NetworkHttpClient http;
    RecordingWallpaperBackend backend;
    RecordingActivationPolicy policy;
    RecordingWorkspace workspace;
    RecordingLoginItems loginItems;
    std::unique_ptr<StatusBarViewController> controller;
    std::unique_ptr<DailyCycle> cycle;
    std::unique_ptr<DownloadPasses> passes;
    std::unique_ptr<QSignalSpy> queued;
};

void SystemMomentsTest::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session systembus");
    QVERIFY(!qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"));
    // Disconnected, on a metered connection: what the first reading finds.
    QVERIFY(networkManager.start(QStringLiteral(LUMIVALE_NETWORKMANAGER_STANDIN),
                                 {QStringLiteral("20"), QStringLiteral("1")}));
    QVERIFY(login.start(QStringLiteral(LUMIVALE_LOGIN1_STANDIN)));
    sleep.start();
    network = std::make_unique<NetworkManagerStatus>();
    // The first question waits for the reading that start() asked for.
    network->start();
    QVERIFY(network->isKnown());
    QVERIFY(network->isMetered());
    QVERIFY(!network->isReachable());
    QVERIFY(folder.isValid());
}

void SystemMomentsTest::cleanupTestCase()
{
    login.stop();
    networkManager.stop();
}

void SystemMomentsTest::init()
{
    SharedPreferences::removeAllPreferences();
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedImageDate, QStringLiteral("2001-01-01"));
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
    backend.attached = {{QStringLiteral("screen"), QRect(0, 0, 1280, 1024)}};
}

void SystemMomentsTest::cleanup()
{
    cycle.reset();
    passes.reset();
    queued.reset();
    controller.reset();
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    SharedPreferences::removeAllPreferences();
}

void SystemMomentsTest::make(const QString &origin)
{
    controller = std::make_unique<StatusBarViewController>(
        StatusBarServices{http, backend, policy, workspace, loginItems,
                          ArchiveSettings{origin, origin}, network.get()});
    passes = std::make_unique<DownloadPasses>(*controller);
    queued =
        std::make_unique<QSignalSpy>(controller.get(), &StatusBarViewController::downloadQueued);
    cycle =
        std::make_unique<DailyCycle>(*controller, *controller, controller->pictureManager(),
                                     DownloadScheduler::Sources{clock, *network, sleep, timeZone});
}

int SystemMomentsTest::files(const char *pattern) const
{
    return int(QDir(folder.path()).entryList({QLatin1String(pattern)}, QDir::Files).size());
}

void SystemMomentsTest::nothingKnownWithoutNetworkManager_data()
{
    QTest::addColumn<QString>("bus");
    // The session bus is a real bus where no NetworkManager runs.
    QTest::newRow("no NetworkManager on the bus") << QStringLiteral("session");
    QTest::newRow("no system bus") << QString();
}

// Nothing known: reachable as far as anyone can tell, not metered, and never a signal.
void SystemMomentsTest::nothingKnownWithoutNetworkManager()
{
    QFETCH(QString, bus);
    NetworkManagerStatus status(bus.isEmpty() ? QDBusConnection(QStringLiteral("none"))
                                              : QDBusConnection::sessionBus());
    QSignalSpy reachability(&status, &NetworkStatus::reachabilityChanged);
    QSignalSpy metered(&status, &NetworkStatus::meteredChanged);
    QVERIFY(!status.isKnown());
    QVERIFY(status.isReachable());
    QVERIFY(!status.isMetered());
    QTest::qWait(200);
    QVERIFY(!status.isKnown());
    QCOMPARE(reachability.size(), 0);
    QCOMPARE(metered.size(), 0);
}

void SystemMomentsTest::networkStatusReadsTheStandIn_data()
{
    QTest::addColumn<uint>("state");    // NMState
    QTest::addColumn<uint>("metered");  // NMMetered
    QTest::addColumn<bool>("together"); // both in one PropertiesChanged
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("isMetered");

    // Each row's state differs in reachability (unknown, disconnected, local, site, the
    // internet) from the one before, so its change is seen arriving.
    QTest::newRow("connected globally") << 70u << 2u << false << true << false;
    QTest::newRow("behind a captive portal (site only)") << 60u << 2u << false << false << false;
    QTest::newRow("disconnected") << 20u << 2u << false << false << false;
    QTest::newRow("connected, metered") << 70u << 1u << false << true << true;
    QTest::newRow("connecting, guessed metered") << 40u << 3u << false << false << true;
    QTest::newRow("local only, guessed not metered") << 50u << 4u << false << false << false;
    QTest::newRow("up on a metered connection, told at once") << 70u << 1u << true << true << true;
    QTest::newRow("down and no longer metered, told at once")
        << 20u << 2u << true << false << false;
}

// The readings follow the stand-in's properties, and each reachability signal comes with the
// metering already taken: network-up starts a pass, which reads it.
void SystemMomentsTest::networkStatusReadsTheStandIn()
{
    QFETCH(uint, state);
    QFETCH(uint, metered);
    QFETCH(bool, together);
    QFETCH(bool, reachable);
    QFETCH(bool, isMetered);
    QList<bool> meteredWhenTold;
    const QMetaObject::Connection listening =
        connect(network.get(), &NetworkStatus::reachabilityChanged, this,
                [&] { meteredWhenTold.append(network->isMetered()); });
    QSignalSpy told(network.get(), &NetworkStatus::reachabilityChanged);

    if (together) {
        networkManager.send("state " + QByteArray::number(state) + " metered " +
                            QByteArray::number(metered));
    } else {
        // The state last: once it is seen, the metering was read before it.
        networkManager.send("metered " + QByteArray::number(metered));
        networkManager.send("state " + QByteArray::number(state));
    }
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 10000);
    disconnect(listening);

    QCOMPARE(network->isMetered(), isMetered);
    QCOMPARE(network->isReachable(), reachable);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toBool(), reachable);
    QCOMPARE(meteredWhenTold, QList<bool>{isMetered});
}

// An offline start: nothing listens at the archive's address and the network is down. The
// pass gets no answer and a retry waits; the archive comes up, then the network: a pass runs,
// long before the retry is due.
void SystemMomentsTest::networkBackAfterAnOfflineStart()
{
    networkManager.send("metered 2");
    networkManager.send("state 20");
    QTRY_VERIFY_WITH_TIMEOUT(!network->isReachable(), 10000);
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    make(QStringLiteral("http://127.0.0.1:%1").arg(port));

    controller->awakeFromNib();
    const FetchReport offline = passes->next();
    QVERIFY(offline.queried);
    QCOMPARE(offline.answered, 0);
    const std::optional<QDateTime> retry = cycle->scheduler().nextRetry();
    QVERIFY(retry);

    FakeArchive archive;
    serveDays(archive, DateText::today(), 3);
    QVERIFY(archive.listen(port));
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    networkManager.send("state 70");
    const FetchReport back = passes->next();
    QCOMPARE(back.answered, 17);
    qInfo("network back to pass ended: %lld ms", sinceSignal.elapsed());
    QVERIFY(QDateTime::currentDateTime() < *retry);
    QVERIFY(!cycle->scheduler().nextRetry());
    QCOMPARE(files("*.jpg"), 3);
}

void SystemMomentsTest::resumeRunsAPass()
{
    networkManager.send("state 70");
    FakeArchive archive;
    serveDays(archive, DateText::today(), 3);
    QVERIFY(archive.listen());
    // No pass before: one that got answers would hold a resume back for a while.
    make(archive.origin());

    // Going to sleep runs nothing; waking runs one pass.
    login.send("sleep");
    login.send("wake");
    QVERIFY(passes->next().answered > 0);
    QCOMPARE(queued->size(), 1);
}

// A flapping network and a restless laptop: 100 times down and up, and 100 suspends and
// resumes, within ten seconds. The first moment starts a pass; every later one is merged into
// at most one more, so the archive sees at most two passes' worth of requests.
void SystemMomentsTest::stormOfMomentsAsksTheArchiveAtMostTwice()
{
    networkManager.send("state 70");
    QTRY_VERIFY_WITH_TIMEOUT(network->isReachable(), 10000);
    FakeArchive archive;
    constexpr int days = 3;
    serveDays(archive, DateText::today(), days);
    QVERIFY(archive.listen());
    // No pass before: the storm's first moment runs one at once.
    make(archive.origin());
    QSignalSpy told(network.get(), &NetworkStatus::reachabilityChanged);
    QSignalSpy resumed(&sleep, &SleepMonitor::resumed);

    constexpr int storms = 100;
    QElapsedTimer storm;
    storm.start();
    for (int n = 0; n < storms; ++n) {
        login.send("sleep");
        networkManager.send("state 20");
        QTest::qWait(50);
        login.send("wake");
        networkManager.send("state 70");
        QTest::qWait(50);
    }
    // Every moment arrived: the stand-ins' storm was heard, not lost on the way.
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2 * storms, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(resumed.size(), storms, 10000);
    const qint64 stormMs = storm.elapsed();
    // A pass the last moments started has time to ask the archive.
    QTest::qWait(1000);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isPassWaiting() && !controller->isPassRunning(), 30000);

    // A pass over the archive's days: 17 queries (indices -1 to 15) and each day's picture.
    constexpr int onePass = 17 + days;
    const qsizetype queries = archive.requestsFor(QStringLiteral("/HpImageArchive.aspx")).size();
    const qsizetype requests = archive.requests().size();
    qsizetype endedPasses = 0;
    for (const QList<QVariant> &ended : passes->finished)
        endedPasses += ended.first().value<FetchReport>().downloadPass ? 1 : 0;
    qInfo("%d flaps and %d resumes in %lld ms: %lld archive requests (%lld queries), %lld passes",
          storms, storms, stormMs, qlonglong(requests), qlonglong(queries), qlonglong(endedPasses));
    QVERIFY(queries > 0);
    QVERIFY2(requests <= 2 * onePass,
             qPrintable(QStringLiteral("%1 archive requests").arg(requests)));
    QVERIFY(endedPasses <= 2);
    QCOMPARE(files("*.jpg"), days);
}

void SystemMomentsTest::meteredPassStoresAnswersOnly()
{
    networkManager.send("state 70");
    networkManager.send("metered 1");
    QTRY_VERIFY_WITH_TIMEOUT(network->isMetered(), 10000);
    FakeArchive archive;
    serveDays(archive, DateText::today(), 3);
    QVERIFY(archive.listen());
    make(archive.origin());

    controller->awakeFromNib();
    QVERIFY(passes->next().answered > 0);
    QCOMPARE(files("*.json"), 3);
    QCOMPARE(files("*.jpg"), 0);

    // Allowed on a metered connection, the pictures come at once.
    SharedPreferences::setBool(Key::willDownloadOnMetered, true);
    QVERIFY(passes->next().answered > 0);
    QCOMPARE(files("*.jpg"), 3);
    networkManager.send("metered 2");
}

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    SystemMomentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemmoments.moc"
