// A burst at the application's bus interface: 1,000 org.freedesktop.Application.ActivateAction
// ("today") calls within a second, sent from a connection of their own on another thread, at
// the program as main() makes it (main interface, daily cycle, actions, adaptors) on the
// session's bus (run it inside a session, as bench/burst-benchmark does). It prints the
// largest gap of the main thread's event loop while the calls arrive and are answered, beside
// the same loop idling for as long; how many Today actions ran; and how the calls ended.
//
//   lumivale-bench-burst FAKE_ARCHIVE_PROGRAM [--calls N] [--span MS] [--delay MS]
#include "ApplicationCommands.h"
#include "ApplicationService.h"
#include "ArchiveProcess.h"
#include "BenchFigures.h"
#include "BenchGoals.h"
#include "BingPictureManager.h"
#include "Bundle.h"
#include "DailyCycle.h"
#include "DateText.h"
#include "DayMarks.h"
#include "DesktopWorkspace.h"
#include "LocalTimeZoneMonitor.h"
#include "LogindSleepMonitor.h"
#include "LoopWatch.h"
#include "MainInterface.h"
#include "NetworkHttpClient.h"
#include "NetworkManagerStatus.h"
#include "NullWallpaperBackend.h"
#include "SharedPreferences.h"
#include "StoredDayIndex.h"
#include "SystemClock.h"
#include "TestPictures.h"
#include "ThrowAwayHome.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

// Sends the burst from its own thread and its own bus connection, as other programs' calls
// arrive: `calls` ActivateAction("today") spread evenly over `spanMs`, then counts the answers.
class Burst : public QThread
{
public:
    Burst(int callsIn, int spanMsIn) : calls(callsIn), spanMs(spanMsIn) {}

    std::atomic<int> done{0};
    std::atomic<int> failed{0};
    std::atomic<qint64> sentInMs{0};

protected:
    void run() override
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("burst"));
        QElapsedTimer clock;
        clock.start();
        int sent = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            // As many as are due by now: a steady rate, whatever the timer's jitter.
            const qint64 due = std::min<qint64>(calls, (clock.elapsed() + 1) * calls / spanMs);
            for (; sent < due; ++sent) {
                QDBusMessage call = QDBusMessage::createMethodCall(
                    Bundle::bundleIdentifier(),
                    ApplicationService::objectPath(Bundle::bundleIdentifier()),
                    QStringLiteral("org.freedesktop.Application"),
                    QStringLiteral("ActivateAction"));
                call << QStringLiteral("today") << QVariantList() << QVariantMap();
                auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 120000));
                QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                                 [this](QDBusPendingCallWatcher *answered) {
                                     if (answered->isError())
                                         ++failed;
                                     ++done;
                                     answered->deleteLater();
                                 });
            }
            if (sent == calls) {
                sentInMs = clock.elapsed();
                tick.stop();
            }
        });
        tick.start();
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (done == calls)
                quit();
        });
        poll.start();
        exec();
        QDBusConnection::disconnectFromBus(QStringLiteral("burst"));
    }

private:
    const int calls;
    const int spanMs;
};

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char *argv[])
{
    const ThrowAwayHome home;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("fake-archive"),
                                 QStringLiteral("The fake archive program"));
    parser.addOption({QStringLiteral("calls"), QStringLiteral("Calls in the burst"),
                      QStringLiteral("n"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("span"), QStringLiteral("Over how many ms"),
                      QStringLiteral("ms"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("delay"), QStringLiteral("Archive answer delay (ms)"),
                      QStringLiteral("ms"), QStringLiteral("750")});
    parser.process(app);
    if (parser.positionalArguments().isEmpty())
        parser.showHelp(2);
    const int calls = parser.value(QStringLiteral("calls")).toInt();
    const int span = parser.value(QStringLiteral("span")).toInt();
    const int delay = parser.value(QStringLiteral("delay")).toInt();

    // Each of the Today action's two queries answers late, so that it runs while the burst
    // arrives, as over a slow network.
    ArchiveProcess archive;
    if (!archive.start(parser.positionalArguments().first(),
                       {QStringLiteral("--generate"), QStringLiteral("2"),
                        QStringLiteral("--answer-delay"), QString::number(delay)})) {
        std::fprintf(stderr, "fake archive did not start\n");
        return 1;
    }
    // Yesterday is stored and shown; automatic download off, so only the burst fetches.
    QTemporaryDir storage;
    const QString yesterday = DateText::fromDate(DateText::today().addDays(-1));
    QFile picture(BingPictureManager::imageFilePath(storage.path(), yesterday, {}));
    if (!picture.open(QIODevice::WriteOnly))
        return 1;
    picture.write(TestPictures::solid(Qt::darkCyan, {640, 360}));
    picture.close();
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath,
                                 storage.path());
    SharedPreferences::setString(SharedPreferences::Key::currentSelectedImageDate, yesterday);

    ApplicationService service(Bundle::bundleIdentifier());
    if (service.start() != ApplicationService::Start::Run) {
        std::fprintf(stderr, "the name is taken on this bus\n");
        return 1;
    }
    NetworkHttpClient http;
    NullWallpaperBackend desktop;
    WindowActivationPolicy policy;
    DesktopWorkspace workspace;
    XdgAutostartLoginItems loginItems(QStringLiteral("/nonexistent"));
    NetworkManagerStatus network;
    LogindSleepMonitor sleep;
    LocalTimeZoneMonitor timeZone;
    SystemClock clock;
    DayMarks marks(home.path() + QStringLiteral("/marks.json"));
    StoredDayIndex storedDays;
    MainInterface interface({http,
                             desktop,
                             policy,
                             workspace,
                             loginItems,
                             {archive.origin, archive.origin},
                             &network,
                             &marks,
                             &storedDays});
    StatusBarViewController &controller = interface.controller();
    DailyCycle cycle(controller, controller, controller.pictureManager(),
                     {clock, network, sleep, timeZone}, &marks, &storedDays);
    interface.followDailyCycle(cycle);
    ApplicationCommands commands(interface, cycle, service, {marks, cycle.shuffle()});
    interface.awakeFromNib();
    waitUntil([&controller] { return controller.workQueue().isIdle(); });
    spin(300);

    int todayActions = 0;
    QObject::connect(&controller, &PassRunner::fetchStarted,
                     [&todayActions](bool downloadPass) { todayActions += downloadPass ? 0 : 1; });

    LoopWatch watch;
    watch.start();
    spin(span);
    const double idle = watch.stop();

    Burst burst(calls, span);
    QElapsedTimer answering;
    answering.start();
    watch.start();
    burst.start();
    waitUntil([&] { return burst.isFinished(); });
    const double gap = watch.stop();
    const qint64 allAnswered = answering.elapsed();
    burst.wait();

    std::printf("%d ActivateAction(\"today\") calls over %d ms from another connection, the "
                "archive answering each query after %d ms\n",
                calls, span, delay);
    std::printf("  sent in %lld ms, all answered after %lld ms: %d done, %d failed\n",
                qint64(burst.sentInMs), allAnswered, calls - int(burst.failed), int(burst.failed));
    std::printf("  Today actions run: %d (the others joined the one that was pending)\n",
                todayActions);
    std::printf("  largest main-thread gap while the calls arrived and were answered: %.1f ms, "
                "ending %.0f ms after the first call (the idle loop over %d ms: %.1f ms; "
                "goal <= 16 ms)\n",
                gap, watch.largestGapEnd(), span, idle);
    std::printf("  day shown afterwards: %s\n", qPrintable(controller.shownDay()));
    benchGoal(
        QStringLiteral("largest main-thread gap, %1 ActivateAction in %2 ms").arg(calls).arg(span),
        ms(gap), ms(idle) + QStringLiteral(" (idle loop)"), QStringLiteral("-"),
        QStringLiteral("<= 16 ms"), gap <= 16.0);
    return burst.failed == 0 && todayActions == 1 ? 0 : 1;
}
