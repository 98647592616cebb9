// Texts from a hand-edited preferences file as folder, region and date, and the store's
// leftover temporary files, on a real folder: nothing reaches outside the storage folder and
// nothing but our own stale temporary files is removed.
#include "BingPictureManager.h"
#include "FakeArchive.h"
#include "NetworkHttpClient.h"
#include "RecordingWallpaperBackend.h"
#include "StorageNames.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Every file below `root` (symbolic links as links), with a hash of what it holds.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> found;
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = QDir(root).relativeFilePath(entry.filePath());
        if (entry.isSymLink()) {
            found.insert(name, "-> " + entry.symLinkTarget().toUtf8());
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            file.open(QIODevice::ReadOnly);
            found.insert(name,
                         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
        } else {
            found.insert(name, "folder");
        }
    }
    return found;
}

const QByteArray infoOutside =
    R"({"images":[{"copyright":"planted","copyrightlink":"https://example.com/planted"}]})";

} // namespace

class StorageInputTest : public QObject
{
    Q_OBJECT

private:
    static void names()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("namesAFile");
        QTest::newRow("a region") << QStringLiteral("US") << true;
        QTest::newRow("a day") << QStringLiteral("2017-03-15") << true;
        QTest::newRow("with a dot") << QStringLiteral("en.US") << true;
        QTest::newRow("empty") << QString() << true;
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
    }

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<FakeArchive> archive;
    NetworkHttpClient client;
    RecordingWallpaperBackend backend;
    std::unique_ptr<BingPictureManager> manager;
    QString folder;

private slots:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        folder = root->path() + QStringLiteral("/store");
        QVERIFY(QDir().mkpath(folder));
        archive = std::make_unique<FakeArchive>();
        QVERIFY(archive->listen());
        archive->setDays({{QStringLiteral("20170315"), QStringLiteral("Day"),
                           QStringLiteral("https://example.com"), QStringLiteral("/p.jpg")}});
        archive->setResource(QStringLiteral("/p.jpg"), TestPictures::solid(Qt::green));
        ArchiveSettings settings;
        settings.archiveOrigin = archive->origin();
        settings.pictureOrigin = archive->origin();
        manager = std::make_unique<BingPictureManager>(client, backend, settings);
        backend.attached = {{QStringLiteral("screen"), {0, 0, 640, 480}}};
        backend.calls.clear();
    }
    void cleanup()
    {
        manager.reset();
        archive.reset();
        root.reset();
    }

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
        const QMap<QString, QByteArray> before = tree(root->path());

        manager->fetchWallpaper(folder, 0, text);

        QCOMPARE(archive->requests().isEmpty(), !namesAFile);
        QMap<QString, QByteArray> after = tree(root->path());
        // What a text that names a file stores, directly in the folder.
        for (const QString &ext : {QStringLiteral(".jpg"), QStringLiteral(".json")})
            after.remove(QStringLiteral("store/") +
                         QFileInfo(BingPictureManager::wallpaperFilePath(
                                       folder, QStringLiteral("2017-03-15"), text, ext))
                             .fileName());
        QCOMPARE(after, before);
    }

    // A text that names no file is never a stored day, even with a picture and an info file
    // planted where the name leads: nothing is read from them and nothing is applied.
    void datesFromPreferences_data() { names(); }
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
        QMap<QString, QByteArray> expected = tree(root->path());
        for (const QString &name : stale)
            expected.remove(QStringLiteral("store/") + name);

        BingPictureManager::removeStaleTemporaryFiles(folder);

        QCOMPARE(tree(root->path()), expected);
    }
};

LUMIVALE_TEST_MAIN(StorageInputTest)
#include "tst_storageinput.moc"
