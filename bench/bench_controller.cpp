// Figures of the popover's controller with the session's real desktop backend (run it inside a
// desktop session, as bench/controller-benchmark does): the largest gap of the main thread's
// event loop across whole download passes, their last step (the jump to today, its desktop
// picture and preview) included, beside the bare tray program's over the same time with the
// same beats; and how long a jump (the ‹ and › buttons) takes to return to the event loop.
//
//   lumivale-bench-controller FAKE_ARCHIVE_PROGRAM [--bare BARE_TRAY_PROGRAM] [--delay MS]
//                             [--rounds N] [--jumps N]
//
// Its last line gives the figures for the script that runs it:
//   figures GAP_1MS GAP_10MS BARE_GAP_1MS BARE_GAP_10MS JUMP_MEDIAN JUMP_MAX JUMP_CPU_MAX
// (all in ms; the last is the main thread's CPU time of the slowest jump by that measure).
#include "ArchiveProcess.h"
#include "BenchFigures.h"
#include "DateText.h"
#include "DesktopWorkspace.h"
#include "LoopWatch.h"
#include "NetworkHttpClient.h"
#include "SharedPreferences.h"
#include "StatusBarViewController.h"
#include "ThrowAwayHome.h"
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

#include <time.h>

namespace {

// The bare tray program in its heartbeat mode: it watches its own event loop while we watch
// ours, so both figures cover the same time on the same machine.
class BareTray
{
public:
    bool start(const QString &program)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {QStringLiteral("--heartbeat")});
        return process.waitForStarted(5000) && readLine() == "ready";
    }
    bool isRunning() const { return process.state() == QProcess::Running; }
    void watch() { send("start"); }
    // The largest gaps since watch(), at the 1 ms and 10 ms beats; -1 when it does not tell.
    std::pair<double, double> gaps()
    {
        send("stop");
        const QList<QByteArray> words = readLine().split(' ');
        if (words.size() != 3 || words.first() != "gaps")
            return {-1, -1};
        return {words.at(1).toDouble(), words.at(2).toDouble()};
    }
    ~BareTray()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(1000);
    }

private:
    void send(const QByteArray &line)
    {
        process.write(line + '\n');
        process.waitForBytesWritten(1000);
    }
    QByteArray readLine()
    {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(5000))
                return {};
        return process.readLine().trimmed();
    }

    QProcess process;
};

// The main thread's CPU time so far, in ms.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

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

} // namespace

int main(int argc, char *argv[])
{
    const ThrowAwayHome home;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("fake-archive"),
                                 QStringLiteral("The fake archive program"));
    parser.addOption({QStringLiteral("bare"), QStringLiteral("The bare tray program"),
                      QStringLiteral("program")});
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

    BareTray bare;
    const bool withBare = parser.isSet(QStringLiteral("bare"));
    if (withBare && !bare.start(parser.value(QStringLiteral("bare")))) {
        std::fprintf(stderr, "the bare tray program did not start\n");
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

    // The same two beats as the bare tray program's: every 1 ms and every 10 ms.
    LoopWatch fine(1);
    LoopWatch coarse(10);
    fine.start();
    spin(500);
    const double floor = fine.stop();

    QList<double> gaps, coarseGaps, bareGaps, bareCoarseGaps, passSeconds;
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
        if (withBare)
            bare.watch();
        fine.start();
        coarse.start();
        controller.downloadWallpapers();
        waitUntil([&] { return finished && settled(); });
        passSeconds.append(double(passClock.elapsed()) / 1000.0);
        // The tail: whatever the last step left for the event loop.
        spin(200);
        gaps.append(fine.stop());
        coarseGaps.append(coarse.stop());
        if (withBare) {
            const auto [bareFine, bareCoarse] = bare.gaps();
            bareGaps.append(bareFine);
            bareCoarseGaps.append(bareCoarse);
        }
        QObject::disconnect(ended);
        if (date->text() != DateText::fromDate(DateText::today())) {
            std::fprintf(stderr, "the pass did not show today\n");
            return 1;
        }
    }

    // Jumps between yesterday and today, each from a settled state, as a user's clicks are.
    // Wall time, and the main thread's own CPU time: on a busy machine the two part.
    QList<double> jumpTimes, jumpCpuTimes;
    for (int n = 0; n < jumps; ++n) {
        QElapsedTimer jumpClock;
        const double cpuBefore = threadCpuMs();
        jumpClock.start();
        if (n % 2 == 0)
            controller.previousDay(previous);
        else
            controller.nextDay(next);
        jumpTimes.append(double(jumpClock.nsecsElapsed()) / 1e6);
        jumpCpuTimes.append(threadCpuMs() - cpuBefore);
        waitUntil(settled);
        spin(20);
    }

    const QString screens = QString::number(backend->screens().size());
    std::printf("controller in a %s session (%s backend, %s screens), the fake archive "
                "answering each of 17 queries after %d ms\n",
                qPrintable(desktop), qPrintable(backendName(kind)), qPrintable(screens), delay);
    const auto largest = [](const QList<double> &values) {
        return values.isEmpty() ? -1.0 : *std::max_element(values.cbegin(), values.cend());
    };
    std::printf("  event loop's largest gap while idle (1 ms beat): %.1f ms\n", floor);
    std::printf("  largest main-thread gap across a whole pass, its last step included, over %d "
                "passes (%.2f s each):\n",
                rounds, median(passSeconds));
    std::printf("    1 ms beat:  max %.1f ms, median %.1f ms", largest(gaps), median(gaps));
    if (withBare)
        std::printf("; bare tray over the same time: max %.1f ms", largest(bareGaps));
    std::printf("\n    10 ms beat: max %.1f ms, median %.1f ms", largest(coarseGaps),
                median(coarseGaps));
    if (withBare)
        std::printf("; bare tray over the same time: max %.1f ms", largest(bareCoarseGaps));
    std::printf("\n");
    std::sort(jumpTimes.begin(), jumpTimes.end());
    std::sort(jumpCpuTimes.begin(), jumpCpuTimes.end());
    std::printf("  a jump (previous or next day) until it returns to the event loop: median "
                "%.2f ms, max %.2f ms over %d jumps; the main thread's CPU time for it: median "
                "%.2f ms, max %.2f ms\n",
                median(jumpTimes), jumpTimes.last(), jumps, median(jumpCpuTimes),
                jumpCpuTimes.last());
    std::printf("figures %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", largest(gaps), largest(coarseGaps),
                largest(bareGaps), largest(bareCoarseGaps), median(jumpTimes), jumpTimes.last(),
                jumpCpuTimes.last());
    return 0;
}
