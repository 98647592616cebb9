// Times download passes against the fake archive (run as a child process) beside curl over
// the same addresses: one curl process for the whole list, keeping its connection alive as
// our client does, and (labelled as such) one curl process per address. A second archive
// adds 200 ms to every answer, where a sequential pass cannot beat 17 x 0.2 s. Then the
// memory a huge picture costs.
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The addresses a cold pass asks for: every query, and each distinct day's picture once.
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

// One curl process per address: each pays a process start and a connection.
double curlPerAddress(const QStringList &addresses, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    for (const QString &address : addresses) {
        QProcess::execute(QStringLiteral("curl"),
                          {QStringLiteral("-s"), QStringLiteral("-o"),
                           folder + QStringLiteral("/curl-%1").arg(n++), address});
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// One curl process for the whole list, in order, over one kept-alive connection.
double curlKeepAlive(const QStringList &addresses, const QString &folder)
{
    QStringList arguments{QStringLiteral("-s")};
    int n = 0;
    for (const QString &address : addresses)
        arguments << QStringLiteral("-o") << folder + QStringLiteral("/curl-%1").arg(n++)
                  << address;
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(QStringLiteral("curl"), arguments);
    return double(timer.nsecsElapsed()) / 1e6;
}

double pass(BingPictureManager &manager, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    for (qsizetype index = -1; index <= manager.pastWallpapersRange; ++index)
        manager.fetchWallpaper(folder, index, QString());
    return double(timer.nsecsElapsed()) / 1e6;
}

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

    QList<double> cold, warm, curlCold, curlWarm, perAddressCold, perAddressWarm;
    QList<double> memoryCold, curlMemoryCold;
    qint64 pictureBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir ours, theirs;
        BingPictureManager manager(client, backend, settings);
        cold.append(pass(manager, ours.path()));
        warm.append(pass(manager, ours.path()));
        curlCold.append(curlKeepAlive(passAddresses(archive.origin, true), theirs.path()));
        curlWarm.append(curlKeepAlive(passAddresses(archive.origin, false), theirs.path()));
        perAddressCold.append(curlPerAddress(passAddresses(archive.origin, true), theirs.path()));
        perAddressWarm.append(curlPerAddress(passAddresses(archive.origin, false), theirs.path()));
        // The same in memory (tmpfs), where flushing a stored file to disk costs nothing:
        // what the pass costs besides the durability of its atomic writes.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
            QTemporaryDir oursInMemory(QStringLiteral("/dev/shm/lumivale-bench-XXXXXX"));
            QTemporaryDir theirsInMemory(QStringLiteral("/dev/shm/lumivale-bench-XXXXXX"));
            BingPictureManager inMemory(client, backend, settings);
            memoryCold.append(pass(inMemory, oursInMemory.path()));
            curlMemoryCold.append(
                curlKeepAlive(passAddresses(archive.origin, true), theirsInMemory.path()));
        }
        const QFileInfoList files = QDir(ours.path()).entryInfoList({QStringLiteral("*.jpg")});
        pictureBytes = 0;
        for (const QFileInfo &file : files)
            pictureBytes += file.size();
        if (files.size() != 8) {
            std::fprintf(stderr, "cold pass stored %lld pictures, not 8\n",
                         qlonglong(files.size()));
            return 1;
        }
    }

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
        slowCold.append(pass(manager, ours.path()));
        slowCurl.append(curlKeepAlive(passAddresses(slow.origin, true), theirs.path()));
    }
    const double limit = 17.0 * answerDelay;

    const auto row = [](const char *name, double ours, double theirs, const char *goal) {
        std::printf("  %-24s %10.1f ms %10.1f ms %8.2f  %s\n", name, ours, theirs, ours / theirs,
                    goal);
    };
    std::printf("download pass, indices -1..15, 8 distinct days of about 400 KB "
                "(%.0f KB stored), median of %d rounds\n",
                double(pictureBytes) / 1024.0, rounds);
    std::printf("  %-24s %13s %13s %8s  %s\n", "pass", "lumivale", "curl", "ratio", "goal");
    std::printf("  %-24s %13s %13s\n", "", "", "(1 process,");
    std::printf("  %-24s %13s %13s\n", "", "", "keep-alive)");
    row("cold", median(cold), median(curlCold), "<= 1.1");
    row("warm", median(warm), median(curlWarm), "<= 1.0");
    if (!memoryCold.isEmpty())
        row("cold, folder in memory", median(memoryCold), median(curlMemoryCold),
            "(not a goal: without the disk flushes of atomic writes)");
    char slowName[64];
    std::snprintf(slowName, sizeof slowName, "cold, +%d ms an answer", answerDelay);
    char slowGoal[64];
    std::snprintf(slowGoal, sizeof slowGoal, "sequential limit %.0f ms (median of %d)", limit,
                  delayRounds);
    row(slowName, median(slowCold), median(slowCurl), slowGoal);
    std::printf("  per address, one curl process each (process start-up included; not a goal): "
                "cold %.1f ms (ratio %.2f), warm %.1f ms (ratio %.2f)\n",
                median(perAddressCold), median(cold) / median(perAddressCold),
                median(perAddressWarm), median(warm) / median(perAddressWarm));

    const auto msText = [](double value) {
        return QString::number(value, 'f', 1) + QStringLiteral(" ms");
    };
    const auto ratio = [](double a, double b) {
        return QString::number(a / b, 'f', 2);
    };
    const QString curl = QStringLiteral(" (curl, 1 process)");
    benchGoal(QStringLiteral("cold pass vs curl keep-alive"), msText(median(cold)),
              msText(median(curlCold)) + curl, ratio(median(cold), median(curlCold)),
              QStringLiteral("<= 1.1"), median(cold) / median(curlCold) <= 1.1);
    benchGoal(QStringLiteral("warm pass vs curl keep-alive"), msText(median(warm)),
              msText(median(curlWarm)) + curl, ratio(median(warm), median(curlWarm)),
              QStringLiteral("<= 1.0"), median(warm) / median(curlWarm) <= 1.0);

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
    return stored == (200ll << 20) ? 0 : 1;
}
