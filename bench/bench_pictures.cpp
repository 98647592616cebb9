// Figures of the picture size choice, printed: a cold download pass at each "PictureSize"
// beside one keep-alive curl process over the same addresses (time and bytes), and the memory
// peak while the popover previews a 3840x2160 picture beside a 1920x1080 one.
//
//   lumivale-bench-pictures FAKE_ARCHIVE_PROGRAM [--rounds N] [--screen WxH]
//
// Each preview is measured in a process of its own (the program started again with
// --preview-peak FOLDER DAY, or --decode-peak FILE for the full decode shown for scale), so
// that memory one picture freed cannot hide what the next one needs.
#include "ArchiveProcess.h"
#include "BenchFigures.h"
#include "BingPictureManager.h"
#include "DateText.h"
#include "DesktopWorkspace.h"
#include "LargePictureRule.h"
#include "NetworkHttpClient.h"
#include "NullWallpaperBackend.h"
#include "SharedPreferences.h"
#include "StatusBarViewController.h"
#include "TestPictures.h"
#include "ThrowAwayHome.h"
#include "WindowActivationPolicy.h"
#include "XdgAutostartLoginItems.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using PictureSize = PicturePreferences::PictureSize;

// Counts the body bytes that go through it.
class CountingHttpClient final : public HttpClient
{
public:
    explicit CountingHttpClient(HttpClient &client) : inner(client) {}
    using HttpClient::get;
    Result get(const QNetworkRequest &request, const Limits &limits, const BodySink &sink) override
    {
        return inner.get(request, limits, [&](QByteArrayView chunk) {
            bytes += chunk.size();
            return sink(chunk);
        });
    }
    qint64 bytes = 0;

private:
    HttpClient &inner;
};

bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

struct Address
{
    QString url;
    // Our pass stores what it brings: a new day's answer, or a picture.
    bool stored = false;
};

// What a cold pass asks for, in its order: every query, and each distinct day's picture once
// (the fake archive's day i is /pictures/day<i>_1920x1080.jpg, its urlbase /pictures/day<i>).
QList<Address> passAddresses(const QString &origin, bool large)
{
    QList<Address> addresses;
    QSet<int> days;
    for (int index = -1; index <= 15; ++index) {
        const int day = std::clamp(index, 0, 7);
        const bool newDay = !days.contains(day);
        addresses.append(
            {origin + QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=%1&cc=").arg(index),
             newDay});
        if (!newDay)
            continue;
        days.insert(day);
        addresses.append(
            {origin + QStringLiteral("/pictures/day%1").arg(day) +
                 (large ? QStringLiteral("_UHD.jpg") : QStringLiteral("_1920x1080.jpg")),
             true});
    }
    return addresses;
}

struct CurlRun
{
    double ms = 0;
    // With the files our pass would store flushed to disk afterwards in one batch, as our pass
    // flushes its own.
    double msSynced = 0;
    qint64 bytes = 0;
};

// One curl process over all addresses, which keeps its connection.
CurlRun curlOnce(const QList<Address> &addresses, const QString &folder)
{
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-w"),
                          QStringLiteral("%{size_download}\\n")};
    for (qsizetype n = 0; n < addresses.size(); ++n)
        arguments << QStringLiteral("-o") << folder + QStringLiteral("/curl-%1").arg(n)
                  << addresses.at(n).url;
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), arguments);
    curl.waitForFinished(120000);
    CurlRun run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    // Each file's write-out started, then each waited for.
    std::vector<std::unique_ptr<QFile>> kept;
    for (qsizetype n = 0; n < addresses.size(); ++n) {
        if (!addresses.at(n).stored)
            continue;
        auto file = std::make_unique<QFile>(folder + QStringLiteral("/curl-%1").arg(n));
        if (!file->open(QIODevice::ReadOnly))
            continue;
        ::sync_file_range(file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
        kept.push_back(std::move(file));
    }
    for (const auto &file : kept)
        ::fdatasync(file->handle());
    run.msSynced = double(timer.nsecsElapsed()) / 1e6;
    for (const QByteArray &line : curl.readAllStandardOutput().split('\n'))
        run.bytes += line.trimmed().toLongLong();
    return run;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The growth of the memory peak, in KB, while `measured` runs.
template <typename Measured> qint64 peakGrowth(Measured measured)
{
    if (!resetPeak())
        return -1;
    const qint64 before = statusKb("VmRSS:");
    measured();
    return statusKb("VmHWM:") - before;
}

// A child: the popover's controller shows `day` of `folder` in a 336x189 picture view.
int previewPeak(const QString &folder, const QString &day)
{
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath, folder);
    NetworkHttpClient http;
    NullWallpaperBackend backend;
    WindowActivationPolicy policy;
    DesktopWorkspace workspace;
    XdgAutostartLoginItems loginItems(QStringLiteral("/nonexistent"));
    StatusBarViewController controller({http, backend, policy, workspace, loginItems});
    QWidget view;
    auto *preview = new QLabel(&view);
    preview->resize(336, 189);
    controller.setPictureView(preview);
    // The JPEG plugin and a first pixmap cost their memory before the measured jump.
    const QString small = folder + QStringLiteral("/warm-up");
    QDir().mkpath(small);
    writeFile(BingPictureManager::imageFilePath(small, day, {}),
              TestPictures::solid(Qt::gray, {64, 36}));
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath, small);
    controller.jumpToDate(day);
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath, folder);
    const qint64 growth = peakGrowth([&] { controller.jumpToDate(day); });
    std::printf("%lld\n", qlonglong(growth));
    return preview->pixmap().isNull() ? 1 : 0;
}

// A child: the whole picture decoded, for scale.
int decodePeak(const QString &file)
{
    // The JPEG plugin costs its memory before the measured decode.
    QImage::fromData(TestPictures::solid(Qt::gray, {64, 36}), "JPEG");
    const qint64 growth = peakGrowth([&] { QImage image(file); });
    std::printf("%lld\n", qlonglong(growth));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const ThrowAwayHome home;
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == u"--preview-peak")
        return previewPeak(arguments.value(2), arguments.value(3));
    if (arguments.value(1) == u"--decode-peak")
        return decodePeak(arguments.value(2));
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("fake-archive"), QStringLiteral("The program"));
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("Rounds per size"),
                      QStringLiteral("n"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("screen"), QStringLiteral("The screen \"screen\" matches"),
                      QStringLiteral("WxH"), QStringLiteral("2560x1440")});
    parser.process(app);
    if (parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: %s FAKE_ARCHIVE_PROGRAM [--rounds N] [--screen WxH]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());
    const QStringList screenText = parser.value(QStringLiteral("screen")).split(u'x');
    const QSize screen(screenText.value(0).toInt(), screenText.value(1).toInt());

    ArchiveProcess archive;
    if (!archive.start(
            parser.positionalArguments().first(),
            {QStringLiteral("--generate"), QStringLiteral("8"), QStringLiteral("--variants")})) {
        std::fprintf(stderr, "fake archive did not start\n");
        return 1;
    }

    NetworkHttpClient network;
    NullWallpaperBackend backend;
    ArchiveSettings settings;
    settings.archiveOrigin = archive.origin;
    settings.pictureOrigin = archive.origin;

    std::printf("cold download pass, indices -1..15 (8 distinct days; pictures 1920x1080 and "
                "3840x2160), median of %d rounds; \"screen\" against one %dx%d screen\n",
                rounds, screen.width(), screen.height());
    std::printf("  %-9s %9s %9s %6s %11s %6s %11s %11s\n", "size", "ours ms", "curl ms", "ratio",
                "curl+sync", "ratio", "ours bytes", "curl bytes");
    int failures = 0;
    for (const PictureSize size :
         {PictureSize::Standard, PictureSize::Screen, PictureSize::Largest}) {
        BingPictureManager::FetchOptions options;
        options.largePicture = LargePictureRule::wantsLargePicture(size, {screen});
        QList<double> ours, theirs, theirsSynced;
        qint64 ourBytes = 0, theirBytes = 0;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir folder, curlFolder;
            CountingHttpClient counting(network);
            BingPictureManager manager(counting, backend, settings);
            QElapsedTimer timer;
            timer.start();
            manager.fetchWallpapers(folder.path(), QString(), -1, manager.pastWallpapersRange,
                                    options);
            ours.append(double(timer.nsecsElapsed()) / 1e6);
            ourBytes = counting.bytes;
            const CurlRun curl =
                curlOnce(passAddresses(archive.origin, options.largePicture), curlFolder.path());
            theirs.append(curl.ms);
            theirsSynced.append(curl.msSynced);
            theirBytes = curl.bytes;
            if (QDir(folder.path()).entryList({QStringLiteral("*.jpg")}).size() != 8)
                ++failures;
        }
        std::printf("  %-9s %9.1f %9.1f %6.2f %11.1f %6.2f %11lld %11lld\n",
                    qPrintable(PicturePreferences::textOf(size)), median(ours), median(theirs),
                    median(ours) / median(theirs), median(theirsSynced),
                    median(ours) / median(theirsSynced), qlonglong(ourBytes),
                    qlonglong(theirBytes));
    }
    std::printf(
        "  goal: ratio <= 1.10 (our pass, one fetchWallpapers, flushes its 16 files to disk "
        "in one batch before it names them; curl+sync flushes the 16 files of curl's 25 "
        "that our pass stores, in one batch too)\n");

    // The preview: the popover's picture view shows a stored day of each size.
    QTemporaryDir storage;
    const QString large = QStringLiteral("2026-01-02");
    const QString standard = QStringLiteral("2026-01-01");
    writeFile(BingPictureManager::imageFilePath(storage.path(), large, {}),
              TestPictures::scenery({3840, 2160}, 7));
    writeFile(BingPictureManager::imageFilePath(storage.path(), standard, {}),
              TestPictures::scenery({1920, 1080}, 7));
    const auto peakOf = [&](const QStringList &childArguments) {
        QList<double> peaks;
        for (int round = 0; round < 3; ++round) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), childArguments);
            child.waitForFinished(60000);
            peaks.append(child.readAllStandardOutput().trimmed().toDouble() / 1024.0);
        }
        return *std::max_element(peaks.cbegin(), peaks.cend());
    };
    const QString mode = QStringLiteral("--preview-peak");
    const double standardPeak = peakOf({mode, storage.path(), standard});
    const double largePeak = peakOf({mode, storage.path(), large});
    const double fullDecode =
        peakOf({QStringLiteral("--decode-peak"),
                BingPictureManager::imageFilePath(storage.path(), large, {})});
    std::printf("preview in the popover (336x189): memory peak above the RSS before the jump, "
                "largest of 3 processes each\n");
    std::printf("  1920x1080 %.2f MB, 3840x2160 %.2f MB: %.2f MB more (goal <= 5 MB); a full "
                "3840x2160 decode costs %.2f MB\n",
                standardPeak, largePeak, largePeak - standardPeak, fullDecode);
    if (failures > 0)
        std::fprintf(stderr, "%d passes stored fewer than 8 pictures\n", failures);
    return failures == 0 ? 0 : 1;
}
