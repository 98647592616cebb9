// BingPictureManager::fetchWallpapers, the download pass at the network's pace, against what
// fetchWallpaper asks and stores when called for each index in turn: the archive sees the
// same requests in the same order, and the folder ends the same, whatever is stored already
// and whatever the archive sends.
#include "ArchiveFixture.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <functional>

using Fault = FakeArchive::Fault;
using FaultKind = FakeArchive::FaultKind;

namespace {

// The archive's days: day 0 is 2017-03-15, each a day older; -1 names day 0 and every index
// past the last names the last, as the real archive does.
QList<FakeArchive::Day> archiveDays(int count)
{
    QList<FakeArchive::Day> days;
    for (int day = 0; day < count; ++day)
        days.append({QDate(2017, 3, 15).addDays(-day).toString(u"yyyyMMdd"),
                     QStringLiteral("Day %1, Somewhere (© Someone)").arg(day),
                     QStringLiteral("https://www.example.com/day%1").arg(day),
                     QStringLiteral("/pictures/day%1_1920x1080.jpg").arg(day)});
    return days;
}

QString fileName(const FakeArchive::Day &day, const QString &region, const char *extension)
{
    const QString date = QDate::fromString(day.startdate, u"yyyyMMdd").toString(u"yyyy-MM-dd");
    return QFileInfo(BingPictureManager::wallpaperFilePath(QStringLiteral("/"), date, region,
                                                           QString::fromLatin1(extension)))
        .fileName();
}

QStringList outcomeTexts(const QList<BingPictureManager::FetchOutcome> &outcomes)
{
    QStringList texts;
    for (const BingPictureManager::FetchOutcome &outcome : outcomes)
        texts.append(QStringLiteral("%1 %2 %3")
                         .arg(outcome.answered ? u"answered" : u"unanswered", outcome.date,
                              outcome.pictureStored ? u"stored" : u"-"));
    return texts;
}

} // namespace

class FetchPassTest : public QObject, private ArchiveFixture
{
    Q_OBJECT

private:
    QList<FakeArchive::Day> days;

    QByteArray pictureOf(int day) const
    {
        return TestPictures::solid(QColor::fromHsv(day * 40 % 360, 200, 200), {96, 54});
    }

    // What the archive was asked, in order. A connection closed without an answer is asked
    // again once by Qt's HTTP client, or not, as its connection happens to be fresh or reused;
    // that repeat of the same request is not counted.
    QList<QByteArray> askedTargets() const
    {
        QList<QByteArray> targets;
        for (const FakeArchive::Request &request : archive->requests())
            if (targets.isEmpty() || targets.last() != request.target)
                targets.append(request.target);
        return targets;
    }

private slots:
    void init()
    {
        QVERIFY(startArchive());
        days = archiveDays(8);
        archive->setDays(days);
        for (int day = 0; day < days.size(); ++day)
            archive->setPictureVariants(days.at(day), pictureOf(day), {});
    }
    void cleanup() { stopArchive(); }

    // Each row: what is in the folder before, what the archive sends, and the options. The
    // same pass is made twice into two folders prepared alike: once as single calls for -1 to
    // 15, once as one range.
    void asksAndStoresWhatSingleCallsDo_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<bool>("large");
        for (const char *situation :
             {"cold", "warm", "half stored", "the oldest day repeats", "links at names",
              "a picture broken on a day two indices name", "a picture that does not decode",
              "every picture broken", "answers that fail", "large pictures, some missing",
              "a large picture that does not decode", "a name taken by a folder"}) {
            QTest::addRow("%s", situation) << QString::fromLatin1(situation) << QString() << true
                                           << QByteArrayView(situation).startsWith("large");
        }
        QTest::newRow("a region") << QStringLiteral("cold") << QStringLiteral("US") << true
                                  << false;
        QTest::newRow("answers only") << QStringLiteral("cold") << QString() << false << false;
        QTest::newRow("answers only, warm")
            << QStringLiteral("half stored") << QString() << false << false;
        QTest::newRow("large pictures, cold")
            << QStringLiteral("cold") << QString() << true << true;
    }
    void asksAndStoresWhatSingleCallsDo()
    {
        QFETCH(QString, situation);
        QFETCH(QString, region);
        QFETCH(bool, pictures);
        QFETCH(bool, large);
        const QString outside = root->path() + QStringLiteral("/outside");
        writeFile(outside + QStringLiteral("/user.jpg"), "the user's");

        if (situation == u"the oldest day repeats") {
            days = archiveDays(5);
            archive->setDays(days);
        }
        if (situation == u"a picture broken on a day two indices name")
            archive->setFault(days.at(0).picturePath, Fault{FaultKind::GzipDamaged, 200, 0, 0, {}});
        if (situation == u"a picture that does not decode")
            archive->setResource(days.at(0).picturePath, undecodablePicture());
        if (situation == u"every picture broken") {
            for (const FakeArchive::Day &day : std::as_const(days))
                archive->setFault(day.picturePath, Fault{FaultKind::CutBody, 200, 0, 100, {}});
        }
        if (situation == u"answers that fail") {
            const QString query = QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=%1&cc=");
            archive->setFault(query.arg(1), Fault{FaultKind::Status, 500, 0, 0, {}});
            archive->setFault(query.arg(3), Fault{FaultKind::CloseConnection, 0, 0, 0, {}});
            archive->setFault(query.arg(4),
                              Fault{FaultKind::WrongContentType, 200, 0, 0, "{\"images\":[]}"});
        }
        if (situation.startsWith(u"large") || situation == u"a large picture that does not decode")
            large = true;
        if (large) {
            for (int day = 0; day < days.size(); ++day)
                archive->setPictureVariants(days.at(day), pictureOf(day),
                                            situation == u"large pictures, some missing" &&
                                                    day % 3 == 1
                                                ? QByteArray()
                                                : pictureOf(day + 20));
        }
        if (situation == u"a large picture that does not decode")
            archive->setResource(FakeArchive::largePicturePathFor(days.at(1)),
                                 undecodablePicture());

        const auto prepare = [&](const QString &where) {
            QVERIFY(QDir().mkpath(where));
            for (int day = 0; day < days.size(); ++day) {
                const QString info = where + u'/' + fileName(days.at(day), region, ".json");
                const QString picture = where + u'/' + fileName(days.at(day), region, ".jpg");
                if (situation == u"warm" || (situation == u"half stored" && day % 2 == 0))
                    writeFile(info, "{\"kept\":true}");
                if (situation == u"warm" || (situation == u"half stored" && day % 3 == 0))
                    writeFile(picture, "kept");
                if (situation == u"links at names" && day == 2)
                    QVERIFY(QFile::link(outside + QStringLiteral("/not-there"), picture));
                if (situation == u"links at names" && day == 5)
                    QVERIFY(QFile::link(outside + QStringLiteral("/user.jpg"), info));
                if (situation == u"a name taken by a folder" && day == 3)
                    QVERIFY(QDir().mkpath(picture));
            }
        };
        const QString singles = root->path() + QStringLiteral("/singles");
        const QString range = root->path() + QStringLiteral("/range");
        prepare(singles);
        prepare(range);
        BingPictureManager::FetchOptions options;
        options.downloadPicture = pictures;
        options.largePicture = large;

        archive->clearRequests();
        QList<BingPictureManager::FetchOutcome> single;
        for (qsizetype index = -1; index <= manager->pastWallpapersRange; ++index)
            single.append(manager->fetchWallpaper(singles, index, region, options));
        const QList<QByteArray> askedBySingles = askedTargets();
        archive->clearRequests();
        const QList<BingPictureManager::FetchOutcome> ranged =
            manager->fetchWallpapers(range, region, -1, manager->pastWallpapersRange, options);

        QCOMPARE(askedTargets(), askedBySingles);
        QCOMPARE(outcomeTexts(ranged), outcomeTexts(single));
        // The same files, and no temporary one left in either.
        QCOMPARE(hashes(range), hashes(singles));
        QVERIFY(!askedBySingles.isEmpty());
        if (situation == u"cold" && pictures) {
            QCOMPARE(hashes(range).size(), 2 * days.size());
            QCOMPARE(readFile(range + u'/' + fileName(days.at(7), region, ".jpg")),
                     large ? pictureOf(27) : pictureOf(7));
        }
    }

    // Quitting ends a pass between two days: nothing more is asked, and what came is stored.
    void stopEndsThePassBetweenDays()
    {
        int asked = 0;
        const auto stopAfterFive = [&asked] {
            return ++asked > 5;
        };

        const auto outcomes =
            manager->fetchWallpapers(folder, QString(), -1, 15, {}, stopAfterFive);

        QCOMPARE(outcomes.size(), 5);
        QCOMPARE(archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")).size(), 5);
        // Days 0 to 3 (-1 and 0 are the same day), both files each.
        QCOMPARE(stored().size(), 8);
        for (int day = 0; day < 4; ++day)
            QCOMPARE(readFile(folder + u'/' + fileName(days.at(day), {}, ".jpg")), pictureOf(day));
    }
};

LUMIVALE_TEST_MAIN(FetchPassTest)
#include "tst_fetchpass.moc"
