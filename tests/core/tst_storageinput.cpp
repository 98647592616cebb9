// Texts from a hand-edited preferences file as folder, region and date, and the store's
// leftover temporary files, on a real folder: nothing reaches outside the storage folder and
// nothing but our own stale temporary files is removed.
#include "ArchiveFixture.h"
#include "StagedFile.h"
#include "StorageNames.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

// What the archive serves, for every index.
const FakeArchive::Day archivedDay{QStringLiteral("20170315"), QStringLiteral("Day"),
                                   QStringLiteral("https://example.com"), QStringLiteral("/p.jpg")};

const QByteArray infoOutside =
    R"({"images":[{"copyright":"planted","copyrightlink":"https://example.com/planted"}]})";

} // namespace

class StorageInputTest : public QObject, private ArchiveFixture
{
    Q_OBJECT

private:
    // Texts as a region, and whether they name a file; `asDay`: as a date, whether they name
    // a day of the folder.
    static void names(bool asDay = false)
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("namesAFile");
        QTest::newRow("a region") << QStringLiteral("US") << !asDay;
        QTest::newRow("a day") << QStringLiteral("2017-03-15") << true;
        QTest::newRow("with a dot") << QStringLiteral("en.US") << !asDay;
        QTest::newRow("empty") << QString() << !asDay;
        QTest::newRow("up and out") << QStringLiteral("US/../../planted") << false;
        QTest::newRow("to a folder beside") << QStringLiteral("../elsewhere/planted") << false;
        QTest::newRow("into a folder") << QStringLiteral("US/x") << false;
        QTest::newRow("backslash") << QStringLiteral("US\\..\\x") << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("NUL") << QStringLiteral("US") + QChar(0) + QStringLiteral("x") << false;
        QTest::newRow("line feed") << QStringLiteral("US\n") << false;
        QTest::newRow("escape") << QStringLiteral("\x1b[2J") << false;
        QTest::newRow("C1 control") << QStringLiteral("US") + QChar(0x85) << false;
        if (!asDay)
            return;
        // Only a real day, written exactly so, is one.
        QTest::newRow("a leap day") << QStringLiteral("2016-02-29") << true;
        QTest::newRow("markup") << QStringLiteral("<font size=7>HUGE") << false;
        QTest::newRow("no such month or day") << QStringLiteral("2026-13-45") << false;
        QTest::newRow("no such day") << QStringLiteral("2017-02-29") << false;
        QTest::newRow("a space first") << QStringLiteral(" 2026-12-24") << false;
        QTest::newRow("a space after") << QStringLiteral("2026-12-24 ") << false;
        QTest::newRow("one-digit month") << QStringLiteral("2026-1-24") << false;
        QTest::newRow("the archive's form") << QStringLiteral("20261224") << false;
        QTest::newRow("a day and more") << QStringLiteral("2026-12-24_US") << false;
        QTest::newRow("other digits")
            << QStringLiteral("\u0662\u0660\u0662\u0666-\u0661\u0662-\u0662\u0664") << false;
    }

private slots:
    void init()
    {
        QVERIFY(startArchive());
        folder = root->path() + QStringLiteral("/store");
        QVERIFY(QDir().mkpath(folder));
        archive->setDays({archivedDay});
        archive->setResource(QStringLiteral("/p.jpg"), TestPictures::solid(Qt::green));
        backend.reset({{QStringLiteral("screen"), {0, 0, 640, 480}}});
    }
    void cleanup() { stopArchive(); }

    void folders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("usable");
        QTest::newRow("absolute") << QStringLiteral("/home/ann/Pictures/Lumivale") << true;
        QTest::newRow("the root") << QStringLiteral("/") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("relative") << QStringLiteral("Pictures/Lumivale") << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("tilde") << QStringLiteral("~") << false;
        QTest::newRow("tilde path") << QStringLiteral("~/Pictures") << false;
    }
    void folders()
    {
        QFETCH(QString, path);
        QFETCH(bool, usable);
        QCOMPARE(StorageNames::isUsableFolder(path), usable);
    }

    // A text that names no file fetches nothing as a region, and nothing outside the folder
    // appears or changes: "US/../../planted" once wrote there when "2017-03-15_US" existed
    // as a folder.
    void regionsFromPreferences_data() { names(); }
    void regionsFromPreferences()
    {
        QFETCH(QString, text);
        QFETCH(bool, namesAFile);
        QCOMPARE(StorageNames::isNamePart(text), namesAFile);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/2017-03-15_US")));
        const QMap<QString, QByteArray> before = hashes(root->path());

        manager->fetchWallpaper(folder, 0, text);

        QCOMPARE(archive->requests().isEmpty(), !namesAFile);
        QMap<QString, QByteArray> after = hashes(root->path());
        // What a text that names a file stores, directly in the folder.
        for (const QString &ext : {QStringLiteral(".jpg"), QStringLiteral(".json")})
            after.remove(QStringLiteral("store/") +
                         QFileInfo(BingPictureManager::wallpaperFilePath(
                                       folder, QStringLiteral("2017-03-15"), text, ext))
                             .fileName());
        QCOMPARE(after, before);
    }

    // A text that is no day ("yyyy-MM-dd", a real date) is never a stored day, even with a
    // picture and an info file planted where the name leads: nothing is read from them and
    // nothing is applied. A remembered "<font size=7>HUGE" once became the desktop picture.
    void datesFromPreferences_data() { names(true); }
    void datesFromPreferences()
    {
        QFETCH(QString, text);
        QFETCH(bool, namesAFile);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/US")));
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/elsewhere")));
        // Where the name leads, when the file system can hold it (not with a NUL).
        QFile(BingPictureManager::imageFilePath(folder, text, QString()))
            .open(QIODevice::WriteOnly);
        QFile info(BingPictureManager::infoFilePath(folder, text, QString()));
        if (info.open(QIODevice::WriteOnly))
            info.write(infoOutside);
        info.close();

        QCOMPARE(manager->isWallpaperStored(folder, text, QString()), namesAFile);
        QCOMPARE(manager->readWallpaperInfo(folder, text, QString()).copyright,
                 namesAFile ? QStringLiteral("planted") : QString());
        manager->setWallpaper(folder, text, QString());
        QTRY_VERIFY(manager->wallpaperApplier().isIdle());
        QCOMPARE(backend.calls.size(), namesAFile ? 1 : 0);
    }

    // A link planted at a final name of the day, whatever it leads to, is neither replaced
    // nor written through: that file of the day is skipped (and told under the archive's
    // debug category), the day's other file is stored, and nothing outside the folder
    // changes or appears. A dangling link at the picture once made a file outside.
    void linksAtTheDaysNamesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("target");
        for (const char *extension : {".json", ".jpg"}) {
            const char *file = extension[2] == 's' ? "info file" : "picture";
            QTest::addRow("%s: dangling link", file)
                << QString::fromLatin1(extension) << QStringLiteral("outside/not-there");
            QTest::addRow("%s: link to a file outside", file)
                << QString::fromLatin1(extension) << QStringLiteral("outside/user.jpg");
            QTest::addRow("%s: link to a folder", file)
                << QString::fromLatin1(extension) << QStringLiteral("outside/folder");
        }
    }
    void linksAtTheDaysNamesAreLeftAlone()
    {
        QFETCH(QString, extension);
        QFETCH(QString, target);
        writeFile(root->path() + QStringLiteral("/outside/user.jpg"), "the user's own picture");
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/outside/folder")));
        const QString day = QStringLiteral("2017-03-15");
        const QString link = BingPictureManager::wallpaperFilePath(folder, day, {}, extension);
        QVERIFY(QFile::link(root->path() + u'/' + target, link));
        QMap<QString, QByteArray> expected = hashes(root->path());
        const bool pictureLinked = extension == u".jpg";
        const QString other = pictureLinked ? BingPictureManager::infoFilePath(folder, day, {})
                                            : BingPictureManager::imageFilePath(folder, day, {});
        QLoggingCategory::setFilterRules(QStringLiteral("lumivale.archive.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("link.*skipped")));

        manager->fetchWallpaper(folder, 0, QString());

        QLoggingCategory::setFilterRules({});
        // The picture is not even asked for when its name is taken.
        QCOMPARE(archive->requestsFor(QStringLiteral("/p.jpg")).size(), pictureLinked ? 0 : 1);
        expected.insert(QStringLiteral("store/") + QFileInfo(other).fileName(),
                        hash(pictureLinked ? FakeArchive::answerFor(archivedDay)
                                           : TestPictures::solid(Qt::green)));
        QCOMPARE(hashes(root->path()), expected);
    }

    // What appears at the final name while a day's file is written (a link planted then,
    // another program's file) stays: the file is not given that name, and nothing is left.
    void aNameTakenMeanwhileIsNotReplaced_data()
    {
        QTest::addColumn<QString>("taker");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("a dangling link") << QStringLiteral("outside/not-there");
        QTest::newRow("a link to a file outside") << QStringLiteral("outside/user.jpg");
        QTest::newRow("a link to a folder") << QStringLiteral("outside/folder");
        QTest::newRow("a folder") << QStringLiteral("folder");
    }
    void aNameTakenMeanwhileIsNotReplaced()
    {
        QFETCH(QString, taker);
        writeFile(root->path() + QStringLiteral("/outside/user.jpg"), "the user's own picture");
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/outside/folder")));
        const QString name = folder + QStringLiteral("/2017-03-15.jpg");
        StagedFile file(name);
        QVERIFY(file.open());
        QVERIFY(file.write(TestPictures::solid(Qt::green)));
        QVERIFY(file.flush());
        if (taker == u"file")
            writeFile(name, "another program's");
        else if (taker == u"folder")
            QVERIFY(QDir().mkpath(name));
        else
            QVERIFY(QFile::link(root->path() + u'/' + taker, name));
        QMap<QString, QByteArray> expected = hashes(root->path());
        const QString temporary = file.temporaryPath();
        // One that the sweep of stale temporary files knows as ours.
        QVERIFY(StorageNames::isTemporaryName(QFileInfo(temporary).fileName()));
        QVERIFY(expected.remove(QStringLiteral("store/") + QFileInfo(temporary).fileName()));

        QCOMPARE(file.commit(), StagedFile::Commit::NameTaken);

        QCOMPARE(hashes(root->path()), expected);
        QVERIFY(!QFileInfo::exists(temporary));
    }

    void temporaryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("picture with region") << QStringLiteral("2017-03-15_US.jpg.AbC12z") << true;
        QTest::newRow("info without region") << QStringLiteral("2017-03-15.json.x9Y8w7") << true;
        QTest::newRow("final picture") << QStringLiteral("2017-03-15_US.jpg") << false;
        QTest::newRow("five characters") << QStringLiteral("2017-03-15_US.jpg.AbC12") << false;
        QTest::newRow("seven characters") << QStringLiteral("2017-03-15_US.jpg.AbC1234") << false;
        QTest::newRow("not letters") << QStringLiteral("2017-03-15_US.jpg.ab-c_d") << false;
        QTest::newRow("other extension") << QStringLiteral("2017-03-15_US.png.AbC12z") << false;
        QTest::newRow("no day") << QStringLiteral("2017-02-30_US.jpg.AbC12z") << false;
        QTest::newRow("not a day") << QStringLiteral("holiday.jpg.AbC12z") << false;
        QTest::newRow("empty region") << QStringLiteral("2017-03-15_.jpg.AbC12z") << false;
        QTest::newRow("day with more") << QStringLiteral("2017-03-15x.jpg.AbC12z") << false;
    }
    void temporaryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, ours);
        QCOMPARE(StorageNames::isTemporaryName(name), ours);
    }

    // Our stale temporary files go; fresh ones (a download in progress) and everything else,
    // however close its name or old its date, stay as they are.
    void removesOnlyOurStaleTemporaryFiles()
    {
        const int hours = 3600;
        const QString outside = root->path() + QStringLiteral("/outside.jpg");
        writeFile(outside, "a picture of the user's", 2 * hours);
        const QStringList stale = {QStringLiteral("2017-03-15_US.jpg.AbC12z"),
                                   QStringLiteral("2017-03-15_US.json.q1W2e3"),
                                   QStringLiteral("2017-03-16.jpg.ZZZZZZ")};
        for (const QString &name : stale)
            writeFile(folder + u'/' + name, "partial", 2 * hours);
        writeFile(folder + QStringLiteral("/2017-03-17_US.jpg.fReSh1"), "downloading", 59 * 60);
        writeFile(folder + QStringLiteral("/2017-03-15_US.jpg"), "kept", 2 * hours);
        writeFile(folder + QStringLiteral("/2017-03-15_US.jpg.AbC12"), "stranger", 2 * hours);
        writeFile(folder + QStringLiteral("/holiday.jpg.AbC12z"), "stranger", 2 * hours);
        writeFile(folder + QStringLiteral("/notes.txt"), "stranger", 2 * hours);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/2017-03-18.jpg.FoLdEr")));
        // A link named like ours, to a file of the user's that looks stale.
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/2017-03-19.jpg.LiNk00")));
        QMap<QString, QByteArray> expected = hashes(root->path());
        for (const QString &name : stale)
            expected.remove(QStringLiteral("store/") + name);

        BingPictureManager::removeStaleTemporaryFiles(folder);

        QCOMPARE(hashes(root->path()), expected);
    }
};

LUMIVALE_TEST_MAIN(StorageInputTest)
#include "tst_storageinput.moc"
