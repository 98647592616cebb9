// Figures of the gallery window on a generated folder of stored days (small JPEGs made here,
// real info files), offscreen, with the real index, marks, thumbnail cache and loader, in a
// private HOME (its thumbnail cache included), all measured in one run:
//
//   the naive floor: every thumbnail decoded at cell size, one after another, on one thread;
//   the loader asked for every thumbnail at once, on a cache of its own, cold and then warm:
//     wall time, CPU time over wall time and the pool threads that worked, beside the floor;
//   cold cache, in the window: opened, then scrolled a screen a frame from end to end and back,
//     each screen waited for until its thumbnails are in: the main thread's largest gap;
//   warm cache (every thumbnail in the cache): a new window opened to its first painted grid,
//     and to its first screen of thumbnails drawn;
//   memory: RSS with the window closed, the peak while scrolling end to end and back, and
//     after closing it: at once, +10 s (the heap trimmed as the program trims it), +30 s.
//
//   lumivale-bench-gallery [--days N] [--rounds N]
//
// The day steps and the desktop picture are a stand-in (FakeDayNavigator of tests/support): a jump
// is not what is measured here.
#include "BenchFigures.h"
#include "BenchGoals.h"
#include "DayMarks.h"
#include "FakePassRunner.h"
#include "GalleryDelegate.h"
#include "GalleryModel.h"
#include "GalleryWindowController.h"
#include "HeapTrimmer.h"
#include "LoopWatch.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "StoredDayFiles.h"
#include "StoredDayIndex.h"
#include "TestEnvironment.h"
#include "ThumbnailLoader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QListView>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>

using Key = SharedPreferences::Key;

namespace {

// CPU time of the process (user and system), in seconds.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Ticks of CPU each thread of the process has used, by thread id.
QHash<QString, qint64> threadTicks()
{
    QHash<QString, qint64> ticks;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task) + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The fields after the name (which may hold spaces) in parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            ticks.insert(task, fields.at(11).toLongLong() + fields.at(12).toLongLong());
    }
    return ticks;
}

// Pool threads that used CPU between two readings.
int poolThreadsThatWorked(const QHash<QString, qint64> &before, const QHash<QString, qint64> &after)
{
    int count = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        QFile name(QStringLiteral("/proc/self/task/") + it.key() + QStringLiteral("/comm"));
        if (it.value() > before.value(it.key()) && name.open(QIODevice::ReadOnly) &&
            name.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}

double rssMb()
{
    return double(statusKb("VmRSS:")) / 1024.0;
}

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

QString mb(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" MB");
}

// The rows of the screen shown have their thumbnails (or a placeholder) drawn. The rows lie in
// order down the grid, so the first one shown is searched for, not every row looked at.
bool screenFilled(GalleryWindowController &gallery)
{
    QListView *view = gallery.galleryView();
    GalleryModel *model = gallery.model();
    const QRect shown = view->viewport()->rect();
    int low = 0;
    int high = model->rowCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (view->visualRect(model->index(middle, 0)).bottom() < shown.top())
            low = middle + 1;
        else
            high = middle;
    }
    for (int row = low; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (view->visualRect(index).top() > shown.bottom())
            break;
        if (index.data(GalleryModel::ThumbnailStateRole).toInt() ==
            int(GalleryModel::ThumbnailState::Loading))
            return false;
    }
    return true;
}

struct Services
{
    StoredDayIndex index;
    DayMarks marks{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/bench-marks.json")};
    ThumbnailLoader loader{ThumbnailCache()};
    FakeDayNavigator navigator = [] {
        FakeDayNavigator days;
        days.storedInFolder = true;
        return days;
    }();
    RecordingWorkspace workspace;
    RecordingActivationPolicy policy;

    std::unique_ptr<GalleryWindowController> gallery()
    {
        return std::make_unique<GalleryWindowController>(GalleryServices{
            navigator, workspace, index, marks, loader, policy, QStringLiteral("https://x.org")});
    }
};

// Opens the window; the milliseconds until its grid was first painted.
double openToFirstPaint(GalleryWindowController &gallery)
{
    QElapsedTimer clock;
    clock.start();
    double painted = -1;
    // The grid's first paint has ended when the event loop next turns.
    struct PaintWatch : QObject
    {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && seen) {
                QTimer::singleShot(0, this, seen);
                seen = nullptr;
            }
            return false;
        }
    } watch;
    watch.seen = [&] {
        painted = double(clock.nsecsElapsed()) / 1e6;
    };
    gallery.window();
    gallery.galleryView()->viewport()->installEventFilter(&watch);
    gallery.showWindow(nullptr);
    waitUntil([&] { return painted >= 0; });
    gallery.galleryView()->viewport()->removeEventFilter(&watch);
    return painted;
}

// Scrolls a screen at a time to the end and back, as fast as the frames allow: each screen is
// shown for at least a frame (16 ms) and until its thumbnails are drawn, the event loop running
// meanwhile as it does under a user's scrolling. The peak RSS seen, in MB.
double scrollEndToEndAndBack(GalleryWindowController &gallery)
{
    QListView *view = gallery.galleryView();
    QScrollBar *bar = view->verticalScrollBar();
    const int page = qMax(1, view->viewport()->height());
    double peak = rssMb();
    const auto step = [&](int value) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(value);
        waitUntil([&] { return frame.elapsed() >= 16 && screenFilled(gallery); });
        peak = std::max(peak, rssMb());
    };
    for (int value = 0; value < bar->maximum(); value += page)
        step(value);
    step(bar->maximum());
    for (int value = bar->maximum(); value > 0; value -= page)
        step(value);
    step(0);
    return peak;
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program does: one arena, so that what the pool's threads free can be trimmed.
    HeapTrimmer::useOneArena();
    TestEnvironment environment;
    QApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption daysOption(QStringLiteral("days"), QStringLiteral("stored days"),
                                        QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("warm openings timed"),
                                          QStringLiteral("N"), QStringLiteral("5"));
    parser.addOptions({daysOption, roundsOption});
    parser.process(app);
    const int dayCount = parser.value(daysOption).toInt();
    const int rounds = qMax(1, parser.value(roundsOption).toInt());

    const QString folder = environment.home() + QStringLiteral("/Pictures/Lumivale");
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder);
    const QSize pictureSize(640, 360);
    QElapsedTimer clock;
    clock.start();
    const QList<QDate> days =
        StoredDayFiles::writeDays(folder, {}, QDate::currentDate(), dayCount, pictureSize);
    if (days.size() != dayCount) {
        std::fprintf(stderr, "could not write the days into %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("gallery on %d stored days (%dx%d JPEGs, info files), %d cores, made in %.1f s\n",
                dayCount, pictureSize.width(), pictureSize.height(), QThread::idealThreadCount(),
                double(clock.elapsed()) / 1000.0);

    // The naive floor: each picture decoded at cell size, one after another, here.
    QStringList paths;
    for (QDate day : days)
        paths.append(folder + QLatin1Char('/') + day.toString(u"yyyy-MM-dd") +
                     QStringLiteral(".jpg"));
    clock.restart();
    const double floorCpuBefore = processCpuSeconds();
    for (const QString &path : paths) {
        QImageReader reader(path, "jpeg");
        reader.setScaledSize(
            reader.size().scaled(GalleryDelegate::pictureSize, Qt::KeepAspectRatio));
        if (reader.read().isNull()) {
            std::fprintf(stderr, "%s does not decode\n", qPrintable(path));
            return 1;
        }
    }
    const double floorMs = double(clock.nsecsElapsed()) / 1e6;
    const double floorCpu = processCpuSeconds() - floorCpuBefore;
    std::printf("  naive floor: %d decodes at cell size (%dx%d), one thread: %.0f ms "
                "(%.2f ms each, CPU/wall %.2f)\n",
                dayCount, GalleryDelegate::pictureSize.width(),
                GalleryDelegate::pictureSize.height(), floorMs, floorMs / dayCount,
                floorCpu / (floorMs / 1000.0));

    // The loader alone on a cache of its own: every thumbnail asked for at once, as the
    // gallery asks (the large size, fitted to the cell); first cold (each decoded, stored as a
    // PNG), then warm (each read from the cache).
    struct Fill
    {
        double ms = 0;
        double cpuPerWall = 0;
        int threads = 0;
    };
    const QString fillCache = environment.home() + QStringLiteral("/fill-cache");
    const auto fill = [&] {
        ThumbnailLoader loader{ThumbnailCache(fillCache)};
        qsizetype delivered = 0;
        QObject::connect(&loader, &ThumbnailLoader::loaded, [&delivered] { ++delivered; });
        const QHash<QString, qint64> ticksBefore = threadTicks();
        const double cpuBefore = processCpuSeconds();
        clock.restart();
        for (const QString &path : paths)
            loader.request(path, ThumbnailCache::Size::Large, GalleryDelegate::pictureSize);
        waitUntil([&] { return delivered == paths.size(); });
        Fill figures;
        figures.ms = double(clock.nsecsElapsed()) / 1e6;
        figures.cpuPerWall = (processCpuSeconds() - cpuBefore) / (figures.ms / 1000.0);
        figures.threads = poolThreadsThatWorked(ticksBefore, threadTicks());
        return figures;
    };
    const Fill cold = fill();
    const Fill warm = fill();
    std::printf("  the loader asked for all %d at once (the large size, fitted to the cell):\n"
                "    cold cache (decoded, stored as PNG): %.0f ms, CPU/wall %.2f, %d pool threads "
                "worked: %.2fx the floor's speed\n"
                "    warm cache (read from it): %.0f ms, CPU/wall %.2f, %d pool threads: %.2fx "
                "the floor's speed\n",
                dayCount, cold.ms, cold.cpuPerWall, cold.threads, floorMs / cold.ms, warm.ms,
                warm.cpuPerWall, warm.threads, floorMs / warm.ms);

    Services services;
    HeapTrimmer trimmer;
    const double closedBefore = rssMb();

    // Cold, in the window: nothing in the cache; scrolled through a screen a frame.
    double coldGap = 0, coldMs = 0, coldFirstPaint = 0, coldPeak = 0;
    {
        const std::unique_ptr<GalleryWindowController> gallery = services.gallery();
        LoopWatch gaps;
        clock.restart();
        coldFirstPaint = openToFirstPaint(*gallery);
        // From the first paint on: the opening itself is the figure above.
        gaps.start();
        coldPeak = scrollEndToEndAndBack(*gallery);
        coldGap = gaps.stop();
        coldMs = double(clock.nsecsElapsed()) / 1e6;
        gallery->window()->close();
    }
    const qsizetype cached = QDir(ThumbnailCache::defaultRoot() + QStringLiteral("/large"))
                                 .entryList(QDir::Files)
                                 .size();
    std::printf("  cold cache, the window opened (first paint %.1f ms) and scrolled a screen a "
                "frame end to end and back, each screen filled: %.0f ms, %lld thumbnails made\n",
                coldFirstPaint, coldMs, qlonglong(cached));
    std::printf("    main thread's largest gap meanwhile: %.1f ms (goal <= 16 ms)\n", coldGap);
    spin(ThumbnailLoader::threadExpiryMs + 500);

    // Warm: every thumbnail in the cache; a new window each round.
    QList<double> firstPaints, firstScreens;
    for (int round = 0; round < rounds; ++round) {
        const std::unique_ptr<GalleryWindowController> gallery = services.gallery();
        clock.restart();
        firstPaints.append(openToFirstPaint(*gallery));
        waitUntil([&] { return screenFilled(*gallery); });
        gallery->galleryView()->viewport()->repaint();
        firstScreens.append(double(clock.nsecsElapsed()) / 1e6);
        gallery->window()->close();
        spin(100);
    }
    std::printf("  warm cache, a new window opened, median of %d: first painted grid %.1f ms "
                "(goal <= 150 ms), first screen of thumbnails drawn %.1f ms\n",
                rounds, median(firstPaints), median(firstScreens));

    // Memory: the window closed, then scrolled end to end and back, then closed again.
    spin(ThumbnailLoader::threadExpiryMs + 500);
    trimmer.workEnded();
    spin(10500);
    const double closed = rssMb();
    const std::unique_ptr<GalleryWindowController> gallery = services.gallery();
    QObject::connect(gallery.get(), &GalleryWindowController::windowClosed, &trimmer,
                     &HeapTrimmer::workEnded);
    openToFirstPaint(*gallery);
    const double peak = scrollEndToEndAndBack(*gallery);
    gallery->window()->close();
    const double atClose = rssMb();
    spin(10200);
    const double after10 = rssMb();
    spin(19800);
    const double after30 = rssMb();
    std::printf("  memory (RSS): %.1f MB before the first window, %.1f MB closed; scrolling end "
                "to end and back (warm) peaks at %.1f MB: +%.1f MB (goal <= 40 MB; the cold "
                "scroll peaked at %.1f MB)\n",
                closedBefore, closed, peak, peak - closed, coldPeak);
    std::printf("    after closing: %.1f MB at once, %.1f MB +10 s (trimmed as the program "
                "does), %.1f MB +30 s: %+.1f MB over the closed state\n",
                atClose, after10, after30, after30 - closed);

    benchGoal(
        QStringLiteral("gallery: open to first painted grid, warm cache (%1 days)").arg(dayCount),
        ms(median(firstPaints)),
        ms(median(firstScreens)) + QStringLiteral(" (first screen of thumbnails)"),
        QStringLiteral("-"), QStringLiteral("<= 150 ms"), median(firstPaints) <= 150.0);
    benchGoal(QStringLiteral("gallery: largest main-thread gap, cold cache filling"), ms(coldGap),
              QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("<= 16 ms"),
              coldGap <= 16.0);
    benchGoal(QStringLiteral("gallery: %1 thumbnails, cold cache, loader").arg(dayCount),
              QStringLiteral("%1 ms, CPU/wall %2, %3 threads")
                  .arg(cold.ms, 0, 'f', 0)
                  .arg(cold.cpuPerWall, 0, 'f', 2)
                  .arg(cold.threads),
              QStringLiteral("%1 ms naive floor (1 thread)").arg(floorMs, 0, 'f', 0),
              QString::number(floorMs / cold.ms, 'f', 2) + QStringLiteral("x"),
              QStringLiteral("fills using the cores"), cold.cpuPerWall > 2.0 && cold.threads > 1);
    benchGoal(QStringLiteral("gallery: memory growth, scroll end to end and back"),
              mb(peak - closed), mb(closed) + QStringLiteral(" closed"), QStringLiteral("-"),
              QStringLiteral("<= 40 MB"), peak - closed <= 40.0);
    benchGoal(QStringLiteral("gallery: memory kept 30 s after closing"), mb(after30 - closed),
              mb(atClose - closed) + QStringLiteral(" at close, ") + mb(after10 - closed) +
                  QStringLiteral(" +10 s"),
              QStringLiteral("-"), QStringLiteral("given back (<= 4 MB)"), after30 - closed <= 4.0);
    return 0;
}
