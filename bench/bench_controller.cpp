// Figures of the popover's controller with the session's real desktop backend (run it inside a
// desktop session, as bench/controller-benchmark does): the largest gap of the main thread's
// event loop across whole download passes, their last step (the jump to today, its desktop
// picture and preview) included; and how long a jump (the ‹ and › buttons) takes to return
// to the event loop.
//
//   lumivale-bench-controller FAKE_ARCHIVE_PROGRAM [--delay MS] [--rounds N] [--jumps N]
#include "ArchiveProcess.h"
#include "BenchFigures.h"
#include "BenchGoals.h"
#include "DateText.h"
#include "DesktopWorkspace.h"
#include "LoopWatch.h"
#include "NetworkHttpClient.h"
#include "SharedPreferences.h"
#include "StatusBarViewController.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"
#include "chooser/WallpaperBackendChooser.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QString backendName(WallpaperBackendChooser::Kind kind)
{
    switch (kind) {
    case WallpaperBackendChooser::Kind::X11:
        return QStringLiteral("plain X11");
    case WallpaperBackendChooser::Kind::Xfce:
        return QStringLiteral("XFCE");
    case WallpaperBackendChooser::Kind::None:
        return QStringLiteral("no");
    default:
        return QStringLiteral("another desktop's");
    }
}

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings and pictures go to a throw-away home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("fake-archive"),
                                 QStringLiteral("The fake archive program"));
    parser.addOption({QStringLiteral("delay"), QStringLiteral("Archive answer delay (ms)"),
                      QStringLiteral("ms"), QStringLiteral("100")});
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("Passes"), QStringLiteral("n"),
                      QStringLiteral("3")});
    parser.addOption({QStringLiteral("jumps"), QStringLiteral("Jumps to time"), QStringLiteral("n"),
                      QStringLiteral("20")});
    parser.process(app);
    if (parser.positionalArguments().isEmpty())
        parser.showHelp(2);
    const int delay = parser.value(QStringLiteral("delay")).toInt();
    const int rounds = parser.value(QStringLiteral("rounds")).toInt();
    const int jumps = parser.value(QStringLiteral("jumps")).toInt();

    ArchiveProcess archive;
    if (!archive.start(parser.positionalArguments().first(),
                       {QStringLiteral("--generate"), QStringLiteral("17"),
                        QStringLiteral("--answer-delay"), QString::number(delay)})) {
        std::fprintf(stderr, "fake archive did not start\n");
        return 1;
    }

    const SessionInfo session = SessionInfo::fromEnvironment();
    const WallpaperBackendChooser::Kind kind = WallpaperBackendChooser::kindFor(session);
    const std::unique_ptr<WallpaperBackend> backend = WallpaperBackendChooser::create(kind);
    const QString desktop = QString::fromLocal8Bit(qgetenv("LUMIVALE_SESSION_KIND"));

    QTemporaryDir storage;
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath,
                                 storage.path());
    SharedPreferences::setBool(SharedPreferences::Key::willAutoDownloadNewImages, true);
    SharedPreferences::setBool(SharedPreferences::Key::willAutoChangeWallpaper, true);

    NetworkHttpClient http;
    WindowActivationPolicy policy;
    DesktopWorkspace workspace;
    XdgAutostartLoginItems loginItems(QStringLiteral("/nonexistent"));
    StatusBarViewController controller(
        {http, *backend, policy, workspace, loginItems, {archive.origin, archive.origin}});
    // The popover's outlets, as the interface file makes them.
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

    // Everything a jump started has happened: the desktop was told and the preview shown.
    const auto settled = [&controller] {
        return controller.pictureManager().wallpaperApplier().isIdle() &&
               controller.previewLoader().isIdle();
    };

    LoopWatch watch;
    watch.start();
    spin(500);
    const double floor = watch.stop();

    QList<double> gaps, passSeconds;
    for (int round = 0; round < rounds; ++round) {
        // A cold pass each round: it stores every day, then shows today.
        QDir(storage.path()).removeRecursively();
        QDir().mkpath(storage.path());
        bool finished = false;
        const QMetaObject::Connection ended =
            QObject::connect(&controller, &StatusBarViewController::fetchFinished,
                             [&finished](const FetchReport &) { finished = true; });
        QElapsedTimer passClock;
        passClock.start();
        watch.start();
        controller.downloadWallpapers();
        waitUntil([&] { return finished && settled(); });
        passSeconds.append(double(passClock.elapsed()) / 1000.0);
        // The tail: whatever the last step left for the event loop.
        spin(200);
        gaps.append(watch.stop());
        QObject::disconnect(ended);
        if (date->text() != DateText::fromDate(DateText::today())) {
            std::fprintf(stderr, "the pass did not show today\n");
            return 1;
        }
    }

    // Jumps between yesterday and today, each from a settled state, as a user's clicks are.
    QList<double> jumpTimes;
    for (int n = 0; n < jumps; ++n) {
        QElapsedTimer jumpClock;
        jumpClock.start();
        if (n % 2 == 0)
            controller.previousDay(previous);
        else
            controller.nextDay(next);
        jumpTimes.append(double(jumpClock.nsecsElapsed()) / 1e6);
        waitUntil(settled);
        spin(20);
    }

    const QString screens = QString::number(backend->screens().size());
    std::printf("controller in a %s session (%s backend, %s screens), the fake archive "
                "answering each of 17 queries after %d ms\n",
                qPrintable(desktop), qPrintable(backendName(kind)), qPrintable(screens), delay);
    std::printf("  event loop's largest gap while idle (1 ms beat): %.1f ms\n", floor);
    std::printf("  largest main-thread gap across a whole pass, its last step included: "
                "max %.1f ms, median %.1f ms over %d passes (%.2f s each; goal <= 16 ms)\n",
                *std::max_element(gaps.cbegin(), gaps.cend()), median(gaps), rounds,
                median(passSeconds));
    std::sort(jumpTimes.begin(), jumpTimes.end());
    std::printf("  a jump (previous or next day) until it returns to the event loop: median "
                "%.2f ms, max %.2f ms over %d jumps (goal <= 5 ms on XFCE)\n",
                median(jumpTimes), jumpTimes.last(), jumps);

    const double largestGap = *std::max_element(gaps.cbegin(), gaps.cend());
    benchGoal(QStringLiteral("largest main-thread gap, whole pass (%1)").arg(desktop),
              ms(largestGap), ms(floor) + QStringLiteral(" (idle loop)"), QStringLiteral("-"),
              QStringLiteral("<= 16 ms"), largestGap <= 16.0);
    if (desktop == u"xfce")
        benchGoal(QStringLiteral("jump returns to the event loop (xfce, %1 screens)").arg(screens),
                  ms(median(jumpTimes)) + QStringLiteral(" median, ") + ms(jumpTimes.last()) +
                      QStringLiteral(" max"),
                  QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("<= 5 ms"),
                  jumpTimes.last() <= 5.0);
    return 0;
}
