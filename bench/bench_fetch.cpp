// Times download passes against the fake archive (run as a child process) beside one curl
// process fetching the same addresses over one kept-alive connection, by the archive's own
// clock: from the first request it received to the last answer it sent. Both sides keep what
// they fetched as durably: our pass flushes its files to disk before it names them; curl's
// files get the same kind of flush once curl is done. The time until then is printed too
// ("to durable", still from the archive's first request). Before (17 single fetchWallpaper
// calls, as the pass made them) and after (one fetchWallpapers over the range) run in the
// same rounds. A second archive adds 200 ms to every answer, where a pass that asks in order
// cannot beat 17 x 0.2 s. Then the memory a huge picture costs.
//
//   lumivale-bench-fetch FAKE_ARCHIVE_PROGRAM [--rounds N] [--delay-rounds N]
#include "ArchiveProcess.h"
#include "BenchFigures.h"
#include "BenchGoals.h"
#include "BingPictureManager.h"
#include "NetworkHttpClient.h"
#include "NullWallpaperBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One line the fake archive answers a command with.
QByteArray ask(ArchiveProcess &archive, const QByteArray &command)
{
    archive.process.write(command + '\n');
    archive.process.waitForBytesWritten(5000);
    while (!archive.process.canReadLine())
        if (!archive.process.waitForReadyRead(5000))
            return {};
    return archive.process.readLine().trimmed();
}

struct Timing
{
    double archiveMs = 0; // first request received to last answer sent
    double durableMs = 0; // first request received to the files on disk and named
    int requests = 0;
    // The archive's clock taken apart: answering (request received to answer sent), and the
    // client's time between an answer sent and its next request received.
    double answeringMs = 0;
    double betweenMs = 0;
    // The two longest of those times between.
    double longestBetweenMs[2] = {0, 0};
};

// Adds the archive's log of the pass to `timing`.
void takeApart(ArchiveProcess &archive, Timing &timing)
{
    archive.process.write("log\n");
    qint64 lastAnswered = 0;
    for (;;) {
        while (!archive.process.canReadLine())
            if (!archive.process.waitForReadyRead(5000))
                return;
        const QList<QByteArray> line = archive.process.readLine().trimmed().split(' ');
        if (line.value(0) != "request")
            return;
        const qint64 received = line.value(1).toLongLong();
        const qint64 answered = line.value(2).toLongLong();
        timing.answeringMs += double(answered - received) / 1e6;
        if (lastAnswered > 0) {
            const double between = double(received - lastAnswered) / 1e6;
            timing.betweenMs += between;
            double *longest = timing.longestBetweenMs;
            if (between > longest[0])
                longest[1] = std::exchange(longest[0], between);
            else if (between > longest[1])
                longest[1] = between;
        }
        lastAnswered = answered;
    }
}

// What `work` costs by the archive's clock; `work` returns once its files are durable.
Timing timed(ArchiveProcess &archive, const std::function<void()> &work)
{
    ask(archive, "reset");
    work();
    const qint64 done = steadyNs();
    const QList<QByteArray> clock = ask(archive, "clock").split(' ');
    const qint64 first = clock.value(1).toLongLong();
    const qint64 last = clock.value(2).toLongLong();
    Timing timing{double(last - first) / 1e6, double(done - first) / 1e6, clock.value(3).toInt()};
    takeApart(archive, timing);
    return timing;
}

// The addresses a pass asks for: every query, and each distinct day's picture once.
QStringList passAddresses(const QString &origin, bool withPictures)
{
    QStringList addresses;
    QSet<QString> pictures;
    for (int index = -1; index <= 15; ++index) {
        const QString query =
            origin + QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=%1&cc=").arg(index);
        addresses.append(query);
        if (!withPictures)
            continue;
        // The answers are the fake archive's: day i has /pictures/day<i>.jpg.
        const QString picture =
            origin + QStringLiteral("/pictures/day%1.jpg").arg(std::clamp(index, 0, 7));
        if (!pictures.contains(picture)) {
            pictures.insert(picture);
            addresses.append(picture);
        }
    }
    return addresses;
}

// Flushes every file of the folder to disk in one batch, as our pass does with its own: each
// file's write-out is started first, then each is waited for.
void flushFolder(const QString &folder)
{
    QList<int> descriptors;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        const int fd = open(QFile::encodeName(file.filePath()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        descriptors.append(fd);
    }
    for (const int fd : descriptors) {
        fdatasync(fd);
        close(fd);
    }
}

// One curl process for the whole list, in order, over one kept-alive connection; a cold pass
// keeps every body in a file of its own and then flushes them, a warm one keeps nothing (our
// warm pass stores nothing either).
void curlPass(const QStringList &addresses, const QString &folder, bool keep)
{
    QStringList arguments{QStringLiteral("-s")};
    int n = 0;
    for (const QString &address : addresses)
        arguments << QStringLiteral("-o")
                  << (keep ? folder + QStringLiteral("/curl-%1").arg(n++)
                           : QStringLiteral("/dev/null"))
                  << address;
    QProcess::execute(QStringLiteral("curl"), arguments);
    if (keep)
        flushFolder(folder);
}

void singleCalls(BingPictureManager &manager, const QString &folder)
{
    for (qsizetype index = -1; index <= manager.pastWallpapersRange; ++index)
        manager.fetchWallpaper(folder, index, QString());
}

void rangeFetch(BingPictureManager &manager, const QString &folder)
{
    manager.fetchWallpapers(folder, QString(), -1, manager.pastWallpapersRange, {});
}

// The 17 queries of a pass through the HTTP client alone, the answers dropped: what the
// client's transport costs before any of the pass's own work.
void clientAlone(HttpClient &client, const QString &origin)
{
    QNetworkRequest request;
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::PreferNetwork);
    for (const QString &address : passAddresses(origin, false)) {
        request.setUrl(QUrl(address));
        client.get(request, [](QByteArrayView) { return true; });
    }
}

int storedPictures(const QString &folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.jpg")}).size());
}

struct Figures
{
    QList<double> archive, durable, answering, between, longest, second;
    void add(const Timing &timing)
    {
        archive.append(timing.archiveMs);
        durable.append(timing.durableMs);
        answering.append(timing.answeringMs);
        between.append(timing.betweenMs);
        longest.append(timing.longestBetweenMs[0]);
        second.append(timing.longestBetweenMs[1]);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s FAKE_ARCHIVE_PROGRAM [--rounds N] [--delay-rounds N]\n",
                     argv[0]);
        return 2;
    }
    const QString fakeArchive = args.at(1);
    const auto option = [&args](const QString &name, int fallback) {
        const qsizetype at = args.indexOf(name);
        return at > 0 ? args.value(at + 1).toInt() : fallback;
    };
    const int rounds = option(QStringLiteral("--rounds"), 5);
    const int delayRounds = option(QStringLiteral("--delay-rounds"), 3);
    const QStringList photoDays{QStringLiteral("--generate"), QStringLiteral("8"),
                                QStringLiteral("--picture-bytes"), QStringLiteral("400000")};

    ArchiveProcess archive;
    if (!archive.start(fakeArchive, photoDays)) {
        std::fprintf(stderr, "fake archive did not start\n");
        return 1;
    }

    NetworkHttpClient client;
    NullWallpaperBackend backend;
    ArchiveSettings settings;
    settings.archiveOrigin = archive.origin;
    settings.pictureOrigin = archive.origin;

    Figures singleCold, singleWarm, rangeCold, rangeWarm, curlCold, curlWarm, transport;
    int failures = 0;
    qint64 pictureBytes = 0;
    int coldRequests = 0, warmRequests = 0, curlColdRequests = 0;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir singles, range, curl;
        BingPictureManager manager(client, backend, settings);
        // Alternating which goes first, so that neither always meets a warmer machine.
        const auto before = [&] {
            const Timing cold = timed(archive, [&] { singleCalls(manager, singles.path()); });
            singleCold.add(cold);
            singleWarm.add(timed(archive, [&] { singleCalls(manager, singles.path()); }));
        };
        const auto after = [&] {
            const Timing cold = timed(archive, [&] { rangeFetch(manager, range.path()); });
            rangeCold.add(cold);
            coldRequests = cold.requests;
            const Timing warm = timed(archive, [&] { rangeFetch(manager, range.path()); });
            rangeWarm.add(warm);
            warmRequests = warm.requests;
        };
        if (round % 2 == 0) {
            before();
            after();
        } else {
            after();
            before();
        }
        const Timing cold = timed(
            archive, [&] { curlPass(passAddresses(archive.origin, true), curl.path(), true); });
        curlCold.add(cold);
        curlColdRequests = cold.requests;
        curlWarm.add(timed(
            archive, [&] { curlPass(passAddresses(archive.origin, false), curl.path(), false); }));
        transport.add(timed(archive, [&] { clientAlone(client, archive.origin); }));

        if (storedPictures(singles.path()) != 8 || storedPictures(range.path()) != 8)
            ++failures;
        pictureBytes = 0;
        for (const QFileInfo &file : QDir(range.path()).entryInfoList({QStringLiteral("*.jpg")}))
            pictureBytes += file.size();
    }

    std::printf("download pass, indices -1..15, 8 distinct days of about 400 KB (%.0f KB "
                "stored), median of %d rounds, by the archive's clock\n",
                double(pictureBytes) / 1024.0, rounds);
    std::printf("  archive: first request received to last answer sent; durable: first request "
                "received to every file on disk (and named)\n");
    std::printf("  ours: 16 files (8 answers, 8 pictures) under temporary names, each picture "
                "checked whole, all flushed in one batch (write-out started early, then one "
                "fdatasync each), then renamed; curl: its %d bodies, each in a file, then the "
                "same batched flush; warm: nothing kept on either side\n",
                curlColdRequests);
    std::printf("  %-30s %9s %9s %7s %9s %9s %7s   %s\n", "pass", "archive", "curl", "ratio",
                "durable", "curl", "ratio", "archive's clock = answering + between (ours, curl)");
    const auto row = [](const char *name, const Figures &ours, const Figures &theirs) {
        std::printf("  %-30s %6.1f ms %6.1f ms %7.2f %6.1f ms %6.1f ms %7.2f   %.1f + %.1f, "
                    "%.1f + %.1f ms\n",
                    name, median(ours.archive), median(theirs.archive),
                    median(ours.archive) / median(theirs.archive), median(ours.durable),
                    median(theirs.durable), median(ours.durable) / median(theirs.durable),
                    median(ours.answering), median(ours.between), median(theirs.answering),
                    median(theirs.between));
    };
    row("cold, before (17 single calls)", singleCold, curlCold);
    row("cold, after (one range)", rangeCold, curlCold);
    row("warm, before (17 single calls)", singleWarm, curlWarm);
    row("warm, after (one range)", rangeWarm, curlWarm);
    row("warm: the HTTP client alone", transport, curlWarm);
    std::printf("  cold, one range: the two longest times between an answer and the next request "
                "%.1f and %.1f ms (curl %.1f and %.1f): days -1 and 0, and 7 and 8, name the same "
                "day, and whether the first one's picture came whole (its check) decides the next "
                "request\n",
                median(rangeCold.longest), median(rangeCold.second), median(curlCold.longest),
                median(curlCold.second));
    std::printf("  requests: cold %d, warm %d (curl %d); goals by the archive's clock: cold <= "
                "1.2, warm <= 1.1\n",
                coldRequests, warmRequests, curlColdRequests);

    const auto msText = [](double value) {
        return QString::number(value, 'f', 1) + QStringLiteral(" ms");
    };
    const auto ratio = [](double a, double b) {
        return QString::number(a / b, 'f', 2);
    };
    const QString curlName = QStringLiteral(" (curl, 1 process)");
    const double coldRatio = median(rangeCold.archive) / median(curlCold.archive);
    const double warmRatio = median(rangeWarm.archive) / median(curlWarm.archive);
    benchGoal(QStringLiteral("cold pass vs curl keep-alive, archive's clock"),
              msText(median(rangeCold.archive)), msText(median(curlCold.archive)) + curlName,
              ratio(median(rangeCold.archive), median(curlCold.archive)), QStringLiteral("<= 1.2"),
              coldRatio <= 1.2);
    benchGoal(QStringLiteral("warm pass vs curl keep-alive, archive's clock"),
              msText(median(rangeWarm.archive)), msText(median(curlWarm.archive)) + curlName,
              ratio(median(rangeWarm.archive), median(curlWarm.archive)), QStringLiteral("<= 1.1"),
              warmRatio <= 1.1);

    // Every answer 200 ms late: both clients wait for each query in turn.
    constexpr int answerDelay = 200;
    ArchiveProcess slow;
    if (!slow.start(fakeArchive, photoDays + QStringList{QStringLiteral("--answer-delay"),
                                                         QString::number(answerDelay)})) {
        std::fprintf(stderr, "fake archive did not start\n");
        return 1;
    }
    ArchiveSettings slowSettings{slow.origin, slow.origin};
    QList<double> slowCold, slowCurl;
    for (int round = 0; round < delayRounds; ++round) {
        QTemporaryDir ours, theirs;
        BingPictureManager manager(client, backend, slowSettings);
        slowCold.append(timed(slow, [&] { rangeFetch(manager, ours.path()); }).durableMs);
        slowCurl.append(timed(slow, [&] {
                            curlPass(passAddresses(slow.origin, true), theirs.path(), true);
                        }).durableMs);
    }
    std::printf("  cold, +%d ms an answer, one range: durable %.1f ms, curl %.1f ms (ratio %.2f; "
                "asking in order cannot beat %d ms; median of %d)\n",
                answerDelay, median(slowCold), median(slowCurl),
                median(slowCold) / median(slowCurl), 17 * answerDelay, delayRounds);

    // Memory while a 200 MB picture streams to disk.
    ArchiveProcess huge;
    if (!huge.start(fakeArchive,
                    {QStringLiteral("--generate"), QStringLiteral("1"),
                     QStringLiteral("--generated-picture-size"), QString::number(200ll << 20)})) {
        std::fprintf(stderr, "fake archive did not start\n");
        return 1;
    }
    settings.archiveOrigin = huge.origin;
    settings.pictureOrigin = huge.origin;
    QTemporaryDir folder;
    BingPictureManager manager(client, backend, settings);
    // The connection and the client's buffers exist before the measured download: a query
    // whose picture is stored already.
    const QString warmUp = folder.path() + QStringLiteral("/warm-up");
    QDir().mkpath(warmUp);
    QFile stub(BingPictureManager::imageFilePath(
        warmUp, QDate::currentDate().toString(u"yyyy-MM-dd"), QString()));
    if (!stub.open(QIODevice::WriteOnly))
        return 1;
    stub.close();
    manager.fetchWallpaper(warmUp, 0, QString());
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5"); // resets the peak to the current size
    clearRefs.close();
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    manager.fetchWallpaper(folder.path(), 0, QString());
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const qint64 peak = statusKb("VmHWM:");
    const qint64 stored =
        QFileInfo(folder.path() + QLatin1Char('/') + QDate::currentDate().toString(u"yyyy-MM-dd") +
                  QStringLiteral(".jpg"))
            .size();
    std::printf("200 MB picture: stored %lld bytes in %.0f ms; RSS before %lld KB, peak %lld KB, "
                "growth %.2f MB\n",
                qlonglong(stored), ms, qlonglong(before), qlonglong(peak),
                double(peak - before) / 1024.0);
    if (failures > 0)
        std::fprintf(stderr, "%d rounds stored fewer than 8 pictures\n", failures);
    return stored == (200ll << 20) && failures == 0 ? 0 : 1;
}
