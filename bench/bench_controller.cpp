// Figures of the popover's controller, printed: how long the main thread stalls while a pass
// runs against a slow archive, and how long a jump takes with neighbours a year away.
//
//   lumivale-bench-controller [--delay MS] [--jumps N]
#include "DateText.h"
#include "DesktopWorkspace.h"
#include "FakeArchive.h"
#include "NetworkHttpClient.h"
#include "NullWallpaperBackend.h"
#include "SharedPreferences.h"
#include "StatusBarViewController.h"
#include "TestPictures.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Settings and pictures go to a throw-away home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("delay"), QStringLiteral("Archive answer delay (ms)"),
                      QStringLiteral("ms"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("jumps"), QStringLiteral("Jumps to time"), QStringLiteral("n"),
                      QStringLiteral("50")});
    parser.process(app);
    const int delay = parser.value(QStringLiteral("delay")).toInt();
    const int jumps = parser.value(QStringLiteral("jumps")).toInt();

    FakeArchive archive;
    archive.listen();
    QList<FakeArchive::Day> days;
    for (int n = 0; n < 17; ++n)
        days.append({DateText::today().addDays(-n).toString(QStringLiteral("yyyyMMdd")),
                     QStringLiteral("Day, Place (© Someone)"), QStringLiteral("/x"),
                     QStringLiteral("/p%1.jpg").arg(n)});
    archive.setDays(days);
    const QByteArray bytes = TestPictures::solid(QColor(40, 90, 160), {1920, 1080});
    for (int n = 0; n < 17; ++n)
        archive.setResource(QStringLiteral("/p%1.jpg").arg(n), bytes);
    archive.setFault(QStringLiteral("/HpImageArchive.aspx"),
                     {FakeArchive::FaultKind::DelayHeaders, 200, delay, 0, {}});

    QTemporaryDir storage;
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath,
                                 storage.path());
    SharedPreferences::setBool(SharedPreferences::Key::willAutoDownloadNewImages, true);

    NetworkHttpClient http;
    NullWallpaperBackend backend;
    WindowActivationPolicy policy;
    DesktopWorkspace workspace;
    XdgAutostartLoginItems loginItems(QStringLiteral("/nonexistent"));
    StatusBarViewController controller(
        {http, backend, policy, workspace, loginItems, {archive.origin(), archive.origin()}});
    QWidget view;
    auto *previous = new QPushButton(&view);
    auto *today = new QPushButton(&view);
    auto *next = new QPushButton(&view);
    auto *date = new QLabel(&view);
    auto *info = new QPushButton(&view);
    auto *preview = new QLabel(&view);
    preview->resize(336, 189);
    controller.setPreviousDayButton(previous);
    controller.setTodayButton(today);
    controller.setNextDayButton(next);
    controller.setDateTextField(date);
    controller.setWallpaperInfoButton(info);
    controller.setPictureView(preview);

    // The stall: a 10 ms heartbeat on the main thread while the pass's 17 slow queries run.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 largestGap = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(10);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        largestGap = std::max(largestGap, now - last);
        last = now;
    });
    QEventLoop untilIdle;
    QObject::connect(&controller.workQueue(), &SerialWorkQueue::idle, &untilIdle,
                     &QEventLoop::quit);
    clock.start();
    heartbeat.start();
    controller.downloadWallpapers();
    untilIdle.exec();
    heartbeat.stop();
    const qint64 passTime = clock.elapsed();
    std::printf("pass: %d queries answered after %d ms each, %.1f s in all\n", 17, delay,
                passTime / 1000.0);
    std::printf("main-thread stall during the pass: largest heartbeat gap %lld ms "
                "(10 ms beat; goal <= 50 ms)\n",
                static_cast<long long>(largestGap));

    // The jump: the shown day with its neighbours 365 days either way.
    const QDate day(2025, 6, 1);
    const QByteArray info365 =
        R"json({"images":[{"copyright":"A, B (C)","copyrightlink":"/x"}]})json";
    for (int offset : {-365, 0, 365}) {
        const QString name = DateText::fromDate(day.addDays(offset));
        QFile pictureFile(BingPictureManager::imageFilePath(storage.path(), name, {}));
        pictureFile.open(QIODevice::WriteOnly);
        pictureFile.write(bytes);
        QFile infoFile(BingPictureManager::infoFilePath(storage.path(), name, {}));
        infoFile.open(QIODevice::WriteOnly);
        infoFile.write(info365);
    }
    QList<double> times;
    for (int n = 0; n < jumps; ++n) {
        QElapsedTimer jumpClock;
        jumpClock.start();
        controller.jumpToDate(DateText::fromDate(day));
        times.append(jumpClock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("jump with neighbours 365 days away on both sides (730 lookups, 1920x1080 "
                "preview decoded at 336x189): median %.2f ms, max %.2f ms over %d jumps\n",
                times[times.size() / 2], times.last(), jumps);
    return 0;
}
