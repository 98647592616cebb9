// BingPictureManager::fetchWallpaper against the loopback archive, with the real HTTP client
// and a real temporary storage folder.
#include "ArchiveFixture.h"
#include "LargePictureRule.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

using namespace std::chrono_literals;
using Fault = FakeArchive::Fault;
using FaultKind = FakeArchive::FaultKind;

namespace {

const QString picturePath =
    QStringLiteral("/az/hprichbg/rb/TidalIsland_EN-US1234567890_1920x1080.jpg");

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(LUMIVALE_TEST_FIXTURES "/archive/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QByteArray answer(const QString &startdate, const QString &url)
{
    return FakeArchive::answerFor({startdate, QStringLiteral("Description, Place (© Someone)"),
                                   QStringLiteral("https://www.example.com/info"), url});
}

// The fixture's day, whose picture the archive keeps in two sizes.
const FakeArchive::Day fixtureDay{QStringLiteral("20170315"), {}, {}, picturePath};
const QString largePicturePath = FakeArchive::largePicturePathFor(fixtureDay);

// The fixture's answer with its urlbase member replaced by `member` (JSON text, such as
// "\"/x\"" or "[]"), or left out when `member` is empty.
QByteArray answerWithUrlbaseMember(const QByteArray &member)
{
    QByteArray body = fixture(QStringLiteral("answer-20170315.json"));
    const QByteArray written = "\"urlbase\": \"/az/hprichbg/rb/TidalIsland_EN-US1234567890\",";
    if (!body.contains(written))
        qFatal("the fixture's urlbase has moved");
    return body.replace(written, member.isEmpty() ? QByteArray() : "\"urlbase\": " + member + ',');
}

// The fixture's answer with its urlbase as given: "present" as the archive writes it,
// "missing", or "not a string".
QByteArray answerWithUrlbase(const QString &urlbase)
{
    if (urlbase == u"missing")
        return answerWithUrlbaseMember({});
    if (urlbase == u"not a string")
        return answerWithUrlbaseMember("[\"/az/hprichbg/rb/TidalIsland\"]");
    return fixture(QStringLiteral("answer-20170315.json"));
}

// The archive's two sizes of the fixture's picture, made once.
const QByteArray &standardPicture()
{
    static const QByteArray bytes = TestPictures::solid(Qt::darkCyan, {1920, 1080});
    return bytes;
}
const QByteArray &largePicture()
{
    static const QByteArray bytes = TestPictures::solid(Qt::darkYellow, {3840, 2160});
    return bytes;
}

} // namespace

class FetchWallpaperTest : public QObject, private ArchiveFixture
{
    Q_OBJECT

private:
    // The pictures come from an origin of their own, so that what was asked of each is told
    // apart.
    std::unique_ptr<FakeArchive> pictures;
    QByteArray picture;

    ArchiveSettings settings() const
    {
        ArchiveSettings s = archiveSettings();
        s.pictureOrigin = pictures->origin();
        s.timeout = 500ms;
        s.maxPictureBytes = 2 << 20;
        return s;
    }

private slots:
    void init()
    {
        QVERIFY(startArchive());
        pictures = std::make_unique<FakeArchive>();
        QVERIFY(pictures->listen());
        useSettings(settings());
        picture = TestPictures::solid(Qt::darkCyan);
        archive->setAnswer(0, QStringLiteral("US"),
                           fixture(QStringLiteral("answer-20170315.json")));
        pictures->setResource(picturePath, picture);
    }

    void cleanup()
    {
        stopArchive();
        pictures.reset();
    }

    void sendsTheQueryText_data()
    {
        QTest::addColumn<qsizetype>("index");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("JP, day 3") << qsizetype(3) << QStringLiteral("JP")
                                   << QByteArray("/HpImageArchive.aspx?format=js&n=1&idx=3&cc=JP");
        QTest::newRow("tomorrow") << qsizetype(-1) << QStringLiteral("JP")
                                  << QByteArray("/HpImageArchive.aspx?format=js&n=1&idx=-1&cc=JP");
        QTest::newRow("no region") << qsizetype(0) << QString()
                                   << QByteArray("/HpImageArchive.aspx?format=js&n=1&idx=0&cc=");
    }
    void sendsTheQueryText()
    {
        QFETCH(qsizetype, index);
        QFETCH(QString, region);
        QFETCH(QByteArray, target);
        manager->fetchWallpaper(folder, index, region);
        QCOMPARE(archive->requests().size(), 1);
        QCOMPARE(archive->requests().first().target, target);
    }

    void storesTheDayUnderItsDate_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("baseName");
        QTest::newRow("region") << QStringLiteral("US") << QStringLiteral("2017-03-15_US");
        QTest::newRow("no region") << QString() << QStringLiteral("2017-03-15");
    }
    void storesTheDayUnderItsDate()
    {
        QFETCH(QString, region);
        QFETCH(QString, baseName);
        const QByteArray body = fixture(QStringLiteral("answer-20170315.json"));
        archive->setAnswer(0, region, body);

        manager->fetchWallpaper(folder, 0, region);

        QCOMPARE(stored(), QStringList({baseName + QStringLiteral(".jpg"),
                                        baseName + QStringLiteral(".json")}));
        // The answer is kept as it came: whitespace, member order and escapes included.
        QCOMPARE(readFile(folder + u'/' + baseName + QStringLiteral(".json")), body);
        QCOMPARE(readFile(folder + u'/' + baseName + QStringLiteral(".jpg")), picture);
        QCOMPARE(pictures->requests().size(), 1);
        QCOMPARE(pictures->requests().first().target, picturePath.toLatin1());
    }

    void namesFilesInAsciiWhateverTheLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));
        QLocale::setDefault(previous);
        QCOMPARE(stored(), QStringList({QStringLiteral("2017-03-15_US.jpg"),
                                        QStringLiteral("2017-03-15_US.json")}));
    }

    void bothFilesStoredCostsOneQueryAndNoWrite()
    {
        const QString info = folder + QStringLiteral("/2017-03-15_US.json");
        const QString image = folder + QStringLiteral("/2017-03-15_US.jpg");
        writeFile(info, "{\"older\":true}");
        writeFile(image, "old picture");
        const QDateTime infoTime = QFileInfo(info).lastModified();

        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));

        QCOMPARE(archive->requests().size(), 1);
        QCOMPARE(pictures->requests().size(), 0);
        QCOMPARE(readFile(info), QByteArray("{\"older\":true}"));
        QCOMPARE(readFile(image), QByteArray("old picture"));
        QCOMPARE(QFileInfo(info).lastModified(), infoTime);
        QCOMPARE(stored().size(), 2);
    }

    void storedInfoIsKeptWhenThePictureIsFetched()
    {
        const QString info = folder + QStringLiteral("/2017-03-15_US.json");
        writeFile(info, "{\"older\":true}");

        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));

        QCOMPARE(readFile(info), QByteArray("{\"older\":true}"));
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.jpg")), picture);
    }

    // What a call tells its pass: whether the archive answered, which day it named, and
    // whether this call stored the picture.
    void tellsWhatItDid_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("pictureStored");
        QTest::newRow("a new day") << "new" << true << "2017-03-15" << true;
        QTest::newRow("a stored day") << "stored" << true << "2017-03-15" << false;
        QTest::newRow("answers only") << "answers only" << true << "2017-03-15" << false;
        QTest::newRow("the picture fails") << "picture fails" << true << "2017-03-15" << false;
        QTest::newRow("an error page") << "not json" << true << "" << false;
        QTest::newRow("no answer") << "closed" << false << "" << false;
    }
    void tellsWhatItDid()
    {
        QFETCH(QString, situation);
        QFETCH(bool, answered);
        QFETCH(QString, date);
        QFETCH(bool, pictureStored);
        BingPictureManager::FetchOptions options;
        if (situation == u"stored")
            writeFile(folder + QStringLiteral("/2017-03-15_US.jpg"), picture);
        if (situation == u"answers only")
            options.downloadPicture = false;
        if (situation == u"picture fails")
            pictures->setFault(picturePath, Fault{FaultKind::Status, 404, 0, 0, {}});
        if (situation == u"not json")
            archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                              Fault{FaultKind::Status, 500, 0, 0, {}});
        if (situation == u"closed")
            archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                              Fault{FaultKind::CloseConnection, 0, 0, 0, {}});

        const BingPictureManager::FetchOutcome outcome =
            manager->fetchWallpaper(folder, 0, QStringLiteral("US"), options);

        QCOMPARE(outcome.answered, answered);
        QCOMPARE(outcome.date, date);
        QCOMPARE(outcome.pictureStored, pictureStored);
        QCOMPARE(pictures->requests().isEmpty(),
                 situation != u"new" && situation != u"picture fails");
        // Answers only: the day's info is kept, so a later pass fetches just the picture.
        if (situation == u"answers only")
            QCOMPARE(stored(), QStringList{QStringLiteral("2017-03-15_US.json")});
    }

    // Which picture a pass asks for, by the size chosen, the screens attached and what the
    // answer's urlbase holds; whatever is fetched, the answer is stored as it came.
    void picksThePictureSize_data()
    {
        using PictureSize = PicturePreferences::PictureSize;
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<QSize>>("screens");
        QTest::addColumn<QString>("urlbase");
        QTest::addColumn<bool>("large");

        const QList<std::pair<const char *, QList<QSize>>> screenSets{
            {"1920x1080", {{1920, 1080}}},
            {"2560x1440", {{2560, 1440}}},
            {"portrait pair", {{1080, 1920}, {1080, 1920}}},
            {"two sizes", {{1920, 1080}, {2560, 1440}}},
            {"small", {{1280, 1024}}},
        };
        const QList<std::pair<const char *, PictureSize>> sizes{
            {"standard", PictureSize::Standard},
            {"match", PictureSize::Screen},
            {"largest", PictureSize::Largest},
        };
        for (const auto &[sizeName, size] : sizes) {
            for (const auto &[screensName, screens] : screenSets) {
                // What the choice means for these screens, written out rather than computed.
                const bool bigScreen = QByteArrayView(screensName) != "1920x1080" &&
                                       QByteArrayView(screensName) != "small";
                const bool wanted =
                    size == PictureSize::Largest || (size == PictureSize::Screen && bigScreen);
                for (const char *urlbase : {"present", "missing", "not a string"}) {
                    QTest::addRow("%s, %s, urlbase %s", sizeName, screensName, urlbase)
                        << int(size) << screens << QString::fromLatin1(urlbase)
                        << (wanted && QByteArrayView(urlbase) == "present");
                }
            }
        }
    }
    void picksThePictureSize()
    {
        QFETCH(int, size);
        QFETCH(QList<QSize>, screens);
        QFETCH(QString, urlbase);
        QFETCH(bool, large);
        const QByteArray body = answerWithUrlbase(urlbase);
        archive->setAnswer(0, QStringLiteral("US"), body);
        pictures->setPictureVariants(fixtureDay, standardPicture(), largePicture());
        BingPictureManager::FetchOptions options;
        options.largePicture =
            LargePictureRule::wantsLargePicture(PicturePreferences::PictureSize(size), screens);

        const auto outcome = manager->fetchWallpaper(folder, 0, QStringLiteral("US"), options);

        QVERIFY(outcome.pictureStored);
        QCOMPARE(pictures->requests().size(), 1);
        QCOMPARE(pictures->requests().first().path, large ? largePicturePath : picturePath);
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.jpg")),
                 large ? largePicture() : standardPicture());
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.json")), body);
        QCOMPARE(stored().size(), 2);
    }

    // A large picture that does not come whole, as a picture, with a success status gives way
    // to the standard one within the same call; a stored picture is not fetched in any size.
    void largePictureFallsBackToTheStandardOne_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("standardStored");

        const QStringList both{largePicturePath, picturePath};
        QTest::newRow("no large picture (404)") << "404" << both << true;
        QTest::newRow("an HTML page with 200") << "html" << both << true;
        QTest::newRow("cut off") << "cut" << both << true;
        QTest::newRow("complete, but no picture") << "undecodable" << both << true;
        QTest::newRow("both fail") << "both fail" << both << false;
        QTest::newRow("already stored") << "stored" << QStringList() << false;
    }
    void largePictureFallsBackToTheStandardOne()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, asked);
        QFETCH(bool, standardStored);
        const QByteArray body = fixture(QStringLiteral("answer-20170315.json"));
        archive->setAnswer(0, QStringLiteral("US"), body);
        pictures->setPictureVariants(fixtureDay, standardPicture(),
                                     situation == u"404" ? QByteArray() : largePicture());
        if (situation == u"html")
            pictures->setFault(largePicturePath, Fault{FaultKind::WrongContentType, 200, 0, 0, {}});
        if (situation == u"cut")
            pictures->setFault(largePicturePath, Fault{FaultKind::CutBody, 200, 0, 1000, {}});
        if (situation == u"undecodable")
            pictures->setResource(largePicturePath, undecodablePicture());
        if (situation == u"both fail") {
            pictures->setFault(largePicturePath, Fault{FaultKind::Status, 500, 0, 0, {}});
            pictures->setFault(picturePath, Fault{FaultKind::Status, 503, 0, 0, {}});
        }
        const QString image = folder + QStringLiteral("/2017-03-15_US.jpg");
        if (situation == u"stored")
            writeFile(image, "kept as it is");
        BingPictureManager::FetchOptions options;
        options.largePicture = true;

        const auto outcome = manager->fetchWallpaper(folder, 0, QStringLiteral("US"), options);

        QStringList paths;
        for (const FakeArchive::Request &request : pictures->requests())
            paths.append(request.path);
        QCOMPARE(paths, asked);
        QCOMPARE(outcome.pictureStored, standardStored);
        if (standardStored)
            QCOMPARE(readFile(image), standardPicture());
        if (situation == u"stored")
            QCOMPARE(readFile(image), QByteArray("kept as it is"));
        if (situation == u"both fail")
            QCOMPARE(stored(), QStringList{QStringLiteral("2017-03-15_US.json")});
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.json")), body);
    }

    // The large picture's address is the picture origin followed by a urlbase that is a path
    // there; any other urlbase is no large picture, exactly as a missing one: the standard
    // picture is fetched, and nothing is asked of any other place.
    void largePictureOnlyFromAPathOnThePictureOrigin_data()
    {
        QTest::addColumn<QByteArray>("member"); // {origin}: the picture origin, {other}: another
        QTest::addColumn<QByteArray>("largeTarget"); // what is asked for it; empty: nothing

        QTest::newRow("a path, as the archive writes it")
            << QByteArray("\"/az/hprichbg/rb/TidalIsland_EN-US1234567890\"")
            << QByteArray("/az/hprichbg/rb/TidalIsland_EN-US1234567890_UHD.jpg");
        QTest::newRow("a query string, as the archive writes it")
            << QByteArray("\"/th?id=OHR.TidalIsland_EN-US1234567890\"")
            << QByteArray("/th?id=OHR.TidalIsland_EN-US1234567890_UHD.jpg");
        QTest::newRow("dots in the query string")
            << QByteArray("\"/th?id=../OHR.TidalIsland\"")
            << QByteArray("/th?id=../OHR.TidalIsland_UHD.jpg");
        QTest::newRow("another host, no scheme")
            << QByteArray("\"//evil.example/x\"") << QByteArray();
        QTest::newRow("another host") << QByteArray("\"https://evil.example/x\"") << QByteArray();
        QTest::newRow("another origin here") << QByteArray("\"{other}/x\"") << QByteArray();
        QTest::newRow("plain http to the picture origin")
            << QByteArray("\"{origin}/az/hprichbg/rb/TidalIsland_EN-US1234567890\"")
            << QByteArray();
        QTest::newRow("no slash first")
            << QByteArray("\"az/hprichbg/rb/TidalIsland_EN-US1234567890\"") << QByteArray();
        QTest::newRow("dot dot") << QByteArray("\"/az/../../secret/x\"") << QByteArray();
        QTest::newRow("dot dot, encoded")
            << QByteArray("\"/az/%2e%2e/%2E%2E/secret/x\"") << QByteArray();
        QTest::newRow("dot dot, half encoded")
            << QByteArray("\"/az/.%2E/secret/x\"") << QByteArray();
        QTest::newRow("dot dot, encoded twice")
            << QByteArray("\"/az/%252e%252e/x\"") << QByteArray();
        QTest::newRow("dot dot behind an encoded slash")
            << QByteArray("\"/az%2f..%2fsecret/x\"") << QByteArray();
        QTest::newRow("dot dot behind a backslash")
            << QByteArray("\"/az\\\\..\\\\secret/x\"") << QByteArray();
        QTest::newRow("a dot") << QByteArray("\"/az/./x\"") << QByteArray();
        QTest::newRow("empty") << QByteArray("\"\"") << QByteArray();
        QTest::newRow("not a string") << QByteArray("{\"path\":\"/x\"}") << QByteArray();
        QTest::newRow("missing") << QByteArray() << QByteArray();
    }
    void largePictureOnlyFromAPathOnThePictureOrigin()
    {
        QFETCH(QByteArray, member);
        QFETCH(QByteArray, largeTarget);
        const QByteArray body =
            answerWithUrlbaseMember(QByteArray(member)
                                        .replace("{origin}", pictures->origin().toLatin1())
                                        .replace("{other}", archive->origin().toLatin1()));
        archive->setAnswer(0, QStringLiteral("US"), body);
        pictures->setPictureVariants(fixtureDay, standardPicture(), {});
        if (!largeTarget.isEmpty())
            pictures->setResource(QString::fromLatin1(largeTarget), largePicture());
        BingPictureManager::FetchOptions options;
        options.largePicture = true;

        const auto outcome = manager->fetchWallpaper(folder, 0, QStringLiteral("US"), options);

        QList<QByteArray> asked;
        for (const FakeArchive::Request &request : pictures->requests())
            asked.append(request.target);
        QCOMPARE(asked, largeTarget.isEmpty() ? QList<QByteArray>{picturePath.toLatin1()}
                                              : QList<QByteArray>{largeTarget});
        // The other origin was asked the query only.
        QCOMPARE(archive->requests().size(), 1);
        QVERIFY(outcome.pictureStored);
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.jpg")),
                 largeTarget.isEmpty() ? standardPicture() : largePicture());
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.json")), body);
        QCOMPARE(stored().size(), 2);
    }

    void createsTheFolderWithItsParents()
    {
        folder = root->path() + QStringLiteral("/not/there/yet");
        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));
        QCOMPARE(stored().size(), 2);
    }

    // Every way the answer can fail ends the call with nothing written, not even the folder.
    void answerFailuresWriteNothing_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault"); // -1: none
        QTest::addColumn<int>("queries");

        const QString us = QStringLiteral("US");
        const QByteArray url = "\"url\":\"/a.jpg\"";
        const auto entry = [&](const QByteArray &members) {
            return "{\"images\":[{" + members + "}]}";
        };
        QTest::newRow("region with a space is no URL")
            << QStringLiteral("U S") << answer(QStringLiteral("20170315"), QStringLiteral("/a.jpg"))
            << -1 << 0;
        QTest::newRow("server error page") << us << QByteArray() << int(FaultKind::Status) << 1;
        // A GET whose connection closes unanswered is sent once more before giving up.
        QTest::newRow("connection closed")
            << us << QByteArray() << int(FaultKind::CloseConnection) << 2;
        QTest::newRow("answer cut off") << us << QByteArray() << int(FaultKind::CutBody) << 1;
        QTest::newRow("time-out") << us << QByteArray() << int(FaultKind::DelayHeaders) << 1;
        QTest::newRow("answer without end")
            << us << QByteArray("{\"images\":[") << int(FaultKind::EndlessBody) << 1;
        QTest::newRow("not JSON") << us << QByteArray("<html>busy</html>") << -1 << 1;
        QTest::newRow("bare scalar") << us << QByteArray("42") << -1 << 1;
        QTest::newRow("top-level array") << us << QByteArray("[{\"images\":[]}]") << -1 << 1;
        QTest::newRow("images missing") << us << QByteArray("{\"tooltips\":{}}") << -1 << 1;
        QTest::newRow("images not an array") << us << QByteArray("{\"images\":{}}") << -1 << 1;
        QTest::newRow("images empty") << us << QByteArray("{\"images\":[]}") << -1 << 1;
        QTest::newRow("first entry not an object")
            << us << QByteArray("{\"images\":[\"x\",{}]}") << -1 << 1;
        QTest::newRow("startdate missing") << us << entry(url) << -1 << 1;
        QTest::newRow("startdate a number")
            << us << entry("\"startdate\":20170315," + url) << -1 << 1;
        QTest::newRow("url missing") << us << entry("\"startdate\":\"20170315\"") << -1 << 1;
        QTest::newRow("url not a string")
            << us << entry("\"startdate\":\"20170315\",\"url\":[]") << -1 << 1;
        for (const char *date : {"20170230", "2017031", "201703150", "2017-03-15", "20171315",
                                 "2017031x", " 20170315", "00000101"}) {
            QTest::addRow("startdate %s", date)
                << us << entry("\"startdate\":\"" + QByteArray(date) + "\"," + url) << -1 << 1;
        }
        QTest::newRow("startdate in other digits")
            << us
            << entry("\"startdate\":\"\\u0662\\u0660\\u0661\\u0667\\u0660\\u0663\\u0661\\u0665\"," +
                     url)
            << -1 << 1;
    }
    void answerFailuresWriteNothing()
    {
        QFETCH(QString, region);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(int, queries);
        archive->setAnswer(0, region, body);
        if (fault >= 0)
            archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                              Fault{FaultKind(fault), 503, 2000, 10, body});

        manager->fetchWallpaper(folder, 0, region);

        QCOMPARE(archive->requests().size(), queries);
        QCOMPARE(pictures->requests().size(), 0);
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(stored().join(u' ')));
    }

    void unreachableArchiveWritesNothing()
    {
        ArchiveSettings s = settings();
        s.archiveOrigin = QStringLiteral("http://127.0.0.1:1");
        BingPictureManager unreachable(*client, backend, s);
        unreachable.fetchWallpaper(folder, 0, QStringLiteral("US"));
        QVERIFY(!QFileInfo::exists(folder));
    }

    void folderThatCannotBeMadeWritesNothing()
    {
        writeFile(root->path() + QStringLiteral("/file"), "in the way");
        folder = root->path() + QStringLiteral("/file/Lumivale");
        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(readFile(root->path() + QStringLiteral("/file")), QByteArray("in the way"));
    }

    // A picture that does not arrive whole, as a picture, with a success status, leaves no
    // file, keeps the info file, and the next call fetches it.
    void failedPictureIsFetchedAgainLater_data()
    {
        QTest::addColumn<int>("fault"); // -1: none; the body below is served as it is
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        const QByteArray jpeg = TestPictures::solid(Qt::red, {320, 240});
        QTest::newRow("not found page") << int(FaultKind::Status) << 404 << QByteArray();
        QTest::newRow("server error page") << int(FaultKind::Status) << 500 << QByteArray();
        QTest::newRow("error status with a picture") << int(FaultKind::Status) << 503 << jpeg;
        QTest::newRow("HTML in place of the picture")
            << int(FaultKind::WrongContentType) << 200 << QByteArray();
        QTest::newRow("cut off mid-transfer") << int(FaultKind::CutBody) << 200 << jpeg;
        QTest::newRow("connection closed") << int(FaultKind::CloseConnection) << 200 << jpeg;
        QTest::newRow("time-out") << int(FaultKind::DelayHeaders) << 200 << jpeg;
        QTest::newRow("picture without end")
            << int(FaultKind::EndlessBody) << 200 << QByteArray("\xFF\xD8\xFF\xE0");
        QTest::newRow("GIF") << -1 << 200 << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;");
        QTest::newRow("text") << -1 << 200 << QByteArray("Moved elsewhere, see the new site.");
        QTest::newRow("empty") << -1 << 200 << QByteArray();
    }
    void failedPictureIsFetchedAgainLater()
    {
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        if (fault >= 0)
            pictures->setFault(picturePath, Fault{FaultKind(fault), status, 2000, 100, body});
        else
            pictures->setResource(picturePath, body);

        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));

        QCOMPARE(stored(), QStringList({QStringLiteral("2017-03-15_US.json")}));

        pictures->clearFaults();
        pictures->setResource(picturePath, picture);
        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));

        QCOMPARE(stored(), QStringList({QStringLiteral("2017-03-15_US.jpg"),
                                        QStringLiteral("2017-03-15_US.json")}));
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.jpg")), picture);
    }

    void storesEveryPictureFormatWeShow_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("JPEG") << TestPictures::solid(Qt::blue, {8, 8}, "JPEG");
        QTest::newRow("PNG") << TestPictures::solid(Qt::blue, {8, 8}, "PNG");
        // A picture is kept only when it decodes, so this is a real WebP (Qt's image plugins).
        QTest::newRow("WebP") << TestPictures::solid(Qt::blue, {8, 8}, "WEBP");
    }
    void storesEveryPictureFormatWeShow()
    {
        QFETCH(QByteArray, body);
        pictures->setResource(picturePath, body);
        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.jpg")), body);
    }

    // The answer's url is a path behind the picture origin unless it holds a scheme anywhere.
    void picksThePictureAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("fromPictureOrigin");
        QTest::addColumn<bool>("fromArchive");
        QTest::newRow("path") << picturePath << true << false;
        QTest::newRow("full http address") << QStringLiteral("%1/own.jpg") << false << true;
        QTest::newRow("path with a space") << QStringLiteral("/a b.jpg") << false << false;
        QTest::newRow("scheme only inside")
            << QStringLiteral("/th?u=http://elsewhere/x.jpg") << false << false;
        QTest::newRow("file address")
            << QStringLiteral("file:///etc/passwd?http://x") << false << false;
    }
    void picksThePictureAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, fromPictureOrigin);
        QFETCH(bool, fromArchive);
        const QString address = url.contains(u"%1") ? url.arg(archive->origin()) : url;
        archive->setAnswer(0, QStringLiteral("US"), answer(QStringLiteral("20170315"), address));
        archive->setResource(QStringLiteral("/own.jpg"), picture);

        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));

        QCOMPARE(pictures->requests().size(), fromPictureOrigin ? 1 : 0);
        QCOMPARE(archive->requestsFor(QStringLiteral("/own.jpg")).size(), fromArchive ? 1 : 0);
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/2017-03-15_US.jpg")),
                 fromPictureOrigin || fromArchive);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/2017-03-15_US.json")));
    }

    void followsRedirects()
    {
        pictures->setRedirect(picturePath, pictures->origin() + QStringLiteral("/moved.jpg"));
        pictures->setResource(QStringLiteral("/moved.jpg"), picture);
        manager->fetchWallpaper(folder, 0, QStringLiteral("US"));
        QCOMPARE(readFile(folder + QStringLiteral("/2017-03-15_US.jpg")), picture);
    }

    // The test build lets the environment name the archive, so the real application can run
    // against this one; a build for users reads no environment.
    void testBuildTakesTheOriginsFromTheEnvironment()
    {
#ifdef LUMIVALE_ORIGINS_FROM_ENV
        qputenv("LUMIVALE_ARCHIVE_ORIGIN", archive->origin().toLatin1());
        qputenv("LUMIVALE_PICTURE_ORIGIN", pictures->origin().toLatin1());
        const ArchiveSettings fromBuild = ArchiveSettings::fromBuild();
        qunsetenv("LUMIVALE_ARCHIVE_ORIGIN");
        qunsetenv("LUMIVALE_PICTURE_ORIGIN");
        BingPictureManager configured(*client, backend, fromBuild);
        configured.fetchWallpaper(folder, 0, QStringLiteral("US"));
        QCOMPARE(stored().size(), 2);
        QVERIFY(ArchiveSettings::fromBuild().archiveOrigin != archive->origin());
#else
        QSKIP("a build for users reads no environment");
#endif
    }

    void aPassKeepsItsConnection()
    {
        const QString path = QStringLiteral("/pictures/day%1.jpg");
        QList<FakeArchive::Day> days;
        for (int day = 0; day < 8; ++day) {
            days.append({QDate(2017, 3, 15).addDays(-day).toString(u"yyyyMMdd"),
                         QStringLiteral("Day"), QStringLiteral("https://example.com"),
                         path.arg(day)});
            archive->setResource(path.arg(day), picture);
        }
        archive->setDays(days);
        ArchiveSettings s = settings();
        s.pictureOrigin = archive->origin();
        BingPictureManager sameHost(*client, backend, s);

        for (qsizetype index = -1; index <= sameHost.pastWallpapersRange; ++index)
            sameHost.fetchWallpaper(folder, index, QStringLiteral("DE"));

        QCOMPARE(stored().size(), 16);
        QCOMPARE(archive->requests().size(), 17 + 8);
        for (const FakeArchive::Request &request : archive->requests())
            QCOMPARE(request.connection, 1);
    }
};

LUMIVALE_TEST_MAIN(FetchWallpaperTest)
#include "tst_fetchwallpaper.moc"
