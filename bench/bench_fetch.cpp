// Times download passes against the fake archive (run as a child process) beside a sequential
// curl loop over the same addresses, and measures the memory a huge picture costs.
//
//   lumivale-bench-fetch FAKE_ARCHIVE_PROGRAM [--rounds N]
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

struct Archive
{
    QProcess process;
    QString origin;

    bool start(const QString &program, const QStringList &arguments)
    {
        process.start(program,
                      QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
        if (!process.waitForStarted(5000))
            return false;
        while (process.waitForReadyRead(30000)) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("origin ")) {
                origin = QString::fromLatin1(line.mid(7));
                return true;
            }
        }
        return false;
    }
    ~Archive()
    {
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(1000);
    }
};

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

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

double curlLoop(const QStringList &addresses, const QString &folder)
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
        std::fprintf(stderr, "usage: %s FAKE_ARCHIVE_PROGRAM [--rounds N]\n", argv[0]);
        return 2;
    }
    const QString fakeArchive = args.at(1);
    const int roundsAt = int(args.indexOf(QStringLiteral("--rounds")));
    const int rounds = roundsAt > 0 ? args.value(roundsAt + 1).toInt() : 5;

    Archive archive;
    if (!archive.start(fakeArchive,
                       {QStringLiteral("--generate"), QStringLiteral("8"),
                        QStringLiteral("--picture-bytes"), QStringLiteral("400000")})) {
        std::fprintf(stderr, "fake archive did not start\n");
        return 1;
    }

    NetworkHttpClient client;
    NullWallpaperBackend backend;
    ArchiveSettings settings;
    settings.archiveOrigin = archive.origin;
    settings.pictureOrigin = archive.origin;

    QList<double> cold, warm, curlCold, curlWarm;
    qint64 pictureBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir ours, theirs;
        BingPictureManager manager(client, backend, settings);
        cold.append(pass(manager, ours.path()));
        warm.append(pass(manager, ours.path()));
        curlCold.append(curlLoop(passAddresses(archive.origin, true), theirs.path()));
        curlWarm.append(curlLoop(passAddresses(archive.origin, false), theirs.path()));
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

    std::printf("download pass, indices -1..15, 8 distinct days of about 400 KB "
                "(%.0f KB stored), median of %d rounds\n",
                double(pictureBytes) / 1024.0, rounds);
    std::printf("  %-6s %12s %12s %8s\n", "pass", "lumivale ms", "curl ms", "ratio");
    std::printf("  %-6s %12.1f %12.1f %8.2f\n", "cold", median(cold), median(curlCold),
                median(cold) / median(curlCold));
    std::printf("  %-6s %12.1f %12.1f %8.2f\n", "warm", median(warm), median(curlWarm),
                median(warm) / median(curlWarm));

    // Memory while a 200 MB picture streams to disk.
    Archive huge;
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
