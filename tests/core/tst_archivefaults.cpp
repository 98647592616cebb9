// A hostile or broken archive against BingPictureManager::fetchWallpaper, with the real HTTP
// client and a real storage folder: nothing broken is ever kept, no file that was there
// changes, no request outlives its bound, and the next pass fetches the day again.
#include "ArchiveFixture.h"
#include "PictureCheck.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDir>

using namespace std::chrono_literals;
using Fault = FakeArchive::Fault;
using FaultKind = FakeArchive::FaultKind;

namespace {

const QString picturePath = QStringLiteral("/az/hprichbg/rb/Day_1920x1080.jpg");
const QString region = QStringLiteral("US");

} // namespace

class ArchiveFaultsTest : public QObject, private ArchiveFixture
{
    Q_OBJECT

private:
    QByteArray picture;
    QByteArray answer;

private slots:
    void initTestCase()
    {
        // A photograph-like JPEG larger than one read of the client, so cuts fall inside it.
        picture = TestPictures::photoLike(600 * 1024, 11);
        answer = FakeArchive::answerFor({QStringLiteral("20170315"),
                                         QStringLiteral("Tidal island, Brittany (© Someone)"),
                                         QStringLiteral("https://www.example.com/q"), picturePath});
    }

    void init()
    {
        QVERIFY(startArchive());
        QVERIFY(QDir().mkpath(folder));
        // The bounds of the build, made short so that no row waits for them.
        ArchiveSettings settings = archiveSettings();
        settings.timeout = 2s;
        settings.answerDeadline = 400ms;
        settings.pictureProgressWindow = 300ms;
        settings.pictureProgressBytes = 64 * 1024;
        useSettings(settings);
        archive->setAnswer(0, region, answer);
        archive->setResource(picturePath, picture);
    }

    void cleanup() { stopArchive(); }

    // Each row: what the archive sends, on the query or on the picture. Before the pass the
    // folder holds an earlier day; afterwards that day is unchanged, the broken day's picture
    // is not there (its answer is when only the picture was broken), no temporary file is
    // left, and the next pass, with the archive well again, stores the picture.
    void brokenTransfersKeepNothing_data()
    {
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<int>("fault"); // -1: the body below is served as the picture
        QTest::addColumn<qint64>("cutAfter");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<qint64>("stepBytes");
        QTest::addColumn<QByteArray>("body");

        const qint64 most = picture.size() * 9 / 10;
        QTest::newRow("picture: gzip damaged")
            << true << int(FaultKind::GzipDamaged) << qint64(0) << 0 << qint64(1) << QByteArray();
        QTest::newRow("picture: gzip with a bad checksum")
            << true << int(FaultKind::GzipBadChecksum) << qint64(0) << 0 << qint64(1)
            << QByteArray();
        QTest::newRow("picture: gzip cut, length matching")
            << true << int(FaultKind::GzipCut) << qint64(0) << 0 << qint64(1) << QByteArray();
        QTest::newRow("picture: HTTP/1.0 cut, no length")
            << true << int(FaultKind::CloseDelimitedCut) << most << 0 << qint64(1) << QByteArray();
        QTest::newRow("picture: 206 Partial Content")
            << true << int(FaultKind::PartialContent) << most << 0 << qint64(1) << QByteArray();
        // Every byte of a valid JPEG, of the right length: still only a part by its status.
        QTest::newRow("picture: 206 carrying the whole picture")
            << true << int(FaultKind::PartialContent) << qint64(picture.size()) << 0 << qint64(1)
            << QByteArray();
        QTest::newRow("picture: JPEG signature only")
            << true << -1 << qint64(0) << 0 << qint64(1) << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("picture: JPEG signature, then HTML")
            << true << -1 << qint64(0) << 0 << qint64(1)
            << QByteArray("\xFF\xD8\xFF<html><body>Moved, see the new site</body></html>");
        QTest::newRow("picture: trickle below the floor")
            << true << int(FaultKind::Trickle) << qint64(0) << 20 << qint64(512) << QByteArray();
        QTest::newRow("picture: JPEG bomb 30000x30000")
            << true << -1 << qint64(0) << 0 << qint64(1)
            << FakeArchive::pictureBomb("JPEG", {30000, 30000});
        QTest::newRow("picture: PNG bomb 30000x30000")
            << true << -1 << qint64(0) << 0 << qint64(1)
            << FakeArchive::pictureBomb("PNG", {30000, 30000});
        QTest::newRow("picture: JPEG bomb 16385 wide")
            << true << -1 << qint64(0) << 0 << qint64(1)
            << FakeArchive::pictureBomb("JPEG", {16385, 16});
        QTest::newRow("answer: gzip damaged")
            << false << int(FaultKind::GzipDamaged) << qint64(0) << 0 << qint64(1) << QByteArray();
        QTest::newRow("answer: HTTP/1.0 cut, no length")
            << false << int(FaultKind::CloseDelimitedCut) << qint64(answer.size() - 2) << 0
            << qint64(1) << QByteArray();
        QTest::newRow("answer: trickle past the deadline")
            << false << int(FaultKind::Trickle) << qint64(0) << 20 << qint64(1) << QByteArray();
    }
    void brokenTransfersKeepNothing()
    {
        QFETCH(bool, onPicture);
        QFETCH(int, fault);
        QFETCH(qint64, cutAfter);
        QFETCH(int, delayMs);
        QFETCH(qint64, stepBytes);
        QFETCH(QByteArray, body);
        writeFile(folder + QStringLiteral("/2017-03-14_US.jpg"), TestPictures::solid(Qt::red));
        writeFile(folder + QStringLiteral("/2017-03-14_US.json"), "{\"images\":[]}");
        const QMap<QString, QByteArray> before = hashes(folder);

        const QString target = onPicture ? picturePath : QStringLiteral("/HpImageArchive.aspx");
        if (fault >= 0)
            archive->setFault(target,
                              Fault{FaultKind(fault), 200, delayMs, cutAfter, {}, stepBytes});
        else
            archive->setResource(picturePath, body);
        const int trickled = archive->finishedTrickles();

        manager->fetchWallpaper(folder, 0, region);

        QMap<QString, QByteArray> expected = before;
        if (onPicture)
            expected.insert(QStringLiteral("2017-03-15_US.json"), hash(answer));
        QCOMPARE(hashes(folder), expected);
        // A trickle was given up, not waited out.
        QCOMPARE(archive->finishedTrickles(), trickled);

        archive->clearFaults();
        archive->setResource(picturePath, picture);
        manager->fetchWallpaper(folder, 0, region);

        expected.insert(QStringLiteral("2017-03-15_US.json"), hash(answer));
        expected.insert(QStringLiteral("2017-03-15_US.jpg"), hash(picture));
        QCOMPARE(hashes(folder), expected);
    }

    // What is kept still covers every honest picture: up to the size limits, whatever its
    // format, however it was sent.
    void wholePicturesAreKept_data()
    {
        QTest::addColumn<int>("fault"); // -1: none
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("JPEG") << -1 << TestPictures::solid(Qt::blue, {640, 360}, "JPEG");
        QTest::newRow("PNG") << -1 << TestPictures::solid(Qt::blue, {640, 360}, "PNG");
        QTest::newRow("WebP") << -1 << TestPictures::solid(Qt::blue, {640, 360}, "WEBP");
        QTest::newRow("JPEG 16384 wide")
            << -1 << TestPictures::solid(Qt::blue, {PictureCheck::maxSide, 16}, "JPEG");
        QTest::newRow("gzip-encoded JPEG") << int(FaultKind::GzipCut) << picture;
    }
    void wholePicturesAreKept()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, body);
        archive->setResource(picturePath, body);
        // GzipCut past the end sends the whole stream.
        if (fault >= 0)
            archive->setFault(picturePath, Fault{FaultKind(fault), 200, 0, qint64(1) << 30, {}});
        manager->fetchWallpaper(folder, 0, region);
        QCOMPARE(hashes(folder).value(QStringLiteral("2017-03-15_US.jpg")), hash(body));
    }

    // A slow but honest link: the picture trickles in, faster than the floor, for longer than
    // one window.
    void aSlowPictureAboveTheFloorArrives()
    {
        archive->setFault(picturePath,
                          Fault{FaultKind::Trickle, 200, 10, 0, {}, picture.size() / 60});
        manager->fetchWallpaper(folder, 0, region);
        QCOMPARE(hashes(folder).value(QStringLiteral("2017-03-15_US.jpg")), hash(picture));
    }

    void sizeLimits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("UHD") << QSize(3840, 2160) << true;
        QTest::newRow("16384 a side") << QSize(16384, 6103) << true;
        QTest::newRow("16385 wide") << QSize(16385, 1) << false;
        QTest::newRow("16385 high") << QSize(1, 16385) << false;
        QTest::newRow("100 megapixels") << QSize(10000, 10000) << true;
        QTest::newRow("just over 100 megapixels") << QSize(10000, 10001) << false;
        QTest::newRow("empty") << QSize(0, 0) << false;
        QTest::newRow("invalid") << QSize() << false;
    }
    void sizeLimits()
    {
        QFETCH(QSize, size);
        QFETCH(bool, acceptable);
        QCOMPARE(PictureCheck::isAcceptableSize(size), acceptable);
    }
};

LUMIVALE_TEST_MAIN(ArchiveFaultsTest)
#include "tst_archivefaults.moc"
