// Reading stored days back and handing their picture to the desktop, on a real folder.
#include "BingPictureManager.h"
#include "NetworkHttpClient.h"
#include "RecordingWallpaperBackend.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// The raw string needs the delimiter j because the JSON itself contains a closing bracket followed
// by a quote, after "Someone", where a plain raw string would end. The line break between the
// members is ordinary JSON whitespace.
const QByteArray fullEntry = R"j({"images":[{"startdate":"20170315",
    "copyright":"Tidal island, Brittany (© Someone)","copyrightlink":"https://example.com/q"}]})j";

} // namespace

// Lets the enum travel as a test data column. It has to stand at global scope, since the macro
// specialises a Qt template, and ahead of lockScreen_data, which uses the type.
Q_DECLARE_METATYPE(WallpaperBackend::LockScreen)

class PictureStoreTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole run and is deleted with the test object; init makes a
    // fresh subfolder in it for each test.
    QTemporaryDir root;
    NetworkHttpClient client;
    RecordingWallpaperBackend backend;
    // Declared after client and backend: members are built in this order and destroyed in reverse,
    // so both exist for as long as the manager that is given them.
    BingPictureManager manager{client, backend, ArchiveSettings{}};
    QString folder;

private slots:
    // Qt Test runs this before every test function and again before every data row, so no row sees
    // files or recorded calls of the one before it.
    void init()
    {
        folder = root.path() + QStringLiteral("/store");
        // Also succeeds when the folder does not exist yet, as on the first run.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        // The recorder is shared by all tests, and exact counts such as screenQueries being 1 or 0
        // hold only if it starts afresh.
        backend.reset();
    }

    // These paths are only put together, never opened, so the folders need not exist. An empty
    // region drops the underscore along with the code.
    void namesFiles_data()
    {
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("info");
        QTest::newRow("region") << QStringLiteral("/home/ann/Pictures/Lumivale")
                                << QStringLiteral("US")
                                << QStringLiteral("/home/ann/Pictures/Lumivale/2017-03-15_US.jpg")
                                << QStringLiteral("/home/ann/Pictures/Lumivale/2017-03-15_US.json");
        QTest::newRow("no region") << QStringLiteral("/home/ann/Pictures/Lumivale") << QString()
                                   << QStringLiteral("/home/ann/Pictures/Lumivale/2017-03-15.jpg")
                                   << QStringLiteral("/home/ann/Pictures/Lumivale/2017-03-15.json");
        // The storage path is joined with a slash as it stands, without tidying: "/p/" gives
        // "/p//2017-03-15_JP.jpg", which the file system reads as a single slash.
        QTest::newRow("trailing slash kept")
            << QStringLiteral("/p/") << QStringLiteral("JP")
            << QStringLiteral("/p//2017-03-15_JP.jpg") << QStringLiteral("/p//2017-03-15_JP.json");
    }
    void namesFiles()
    {
        QFETCH(QString, storage);
        QFETCH(QString, region);
        QFETCH(QString, image);
        QFETCH(QString, info);
        const QString date = QStringLiteral("2017-03-15");
        QCOMPARE(BingPictureManager::imageFilePath(storage, date, region), image);
        QCOMPARE(BingPictureManager::infoFilePath(storage, date, region), info);
    }

    void readsInfo_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no info file at all
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("link");

        const QString text = QStringLiteral("Tidal island, Brittany (© Someone)");
        const QString link = QStringLiteral("https://example.com/q");
        QTest::newRow("complete") << fullEntry << text << link;
        QTest::newRow("UTF-8 with byte-order mark") << "\xEF\xBB\xBF" + fullEntry << text << link;
        // The encoder puts the byte-order mark before the first text it converts. Calling it gives
        // a lazy result, so the QByteArray around it does the conversion before the value goes
        // into the row.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16 with byte-order mark")
            << QByteArray(utf16(QString::fromUtf8(fullEntry))) << text << link;
        QTest::newRow("empty texts")
            << QByteArray(R"j({"images":[{"copyright":"","copyrightlink":""}]})j") << QString()
            << QString();
        QTest::newRow("no info file") << QByteArray() << QString() << QString();
        QTest::newRow("not JSON") << QByteArray("<html>") << QString() << QString();
        // 0xC3 opens a two-byte UTF-8 sequence and needs a byte from 0x80 to 0xBF after it; 0x28
        // is a plain bracket. The rest is well-formed JSON with both texts, so only the encoding
        // can make the result empty.
        QTest::newRow("not UTF-8")
            << QByteArray("{\"images\":[{\"copyright\":\"\xC3\x28\",\"copyrightlink\":\"x\"}]}")
            << QString() << QString();
        QTest::newRow("top-level array")
            << QByteArray("[" + fullEntry + "]") << QString() << QString();
        QTest::newRow("images missing") << QByteArray("{}") << QString() << QString();
        QTest::newRow("images empty") << QByteArray(R"j({"images":[]})j") << QString() << QString();
        QTest::newRow("images not an array")
            << QByteArray(R"j({"images":{"copyright":"a"}})j") << QString() << QString();
        // The second entry is complete, which shows that the reader looks at the first one alone
        // and does not search on for a usable one.
        QTest::newRow("first entry not an object")
            << QByteArray(R"j({"images":[1,{"copyright":"a","copyrightlink":"b"}]})j") << QString()
            << QString();
        QTest::newRow("copyright without link")
            << QByteArray(R"j({"images":[{"copyright":"a"}]})j") << QString() << QString();
        QTest::newRow("link without copyright")
            << QByteArray(R"j({"images":[{"copyrightlink":"b"}]})j") << QString() << QString();
        // The number is not turned into the text "7", and the good link beside it is dropped as
        // well.
        QTest::newRow("copyright not a string")
            << QByteArray(R"j({"images":[{"copyright":7,"copyrightlink":"b"}]})j") << QString()
            << QString();
    }
    void readsInfo()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, copyright);
        QFETCH(QString, link);
        const QString date = QStringLiteral("2017-03-15");
        if (!content.isEmpty())
            writeFile(BingPictureManager::infoFilePath(folder, date, QStringLiteral("GB")),
                      content);
        const WallpaperInfo info = manager.readWallpaperInfo(folder, date, QStringLiteral("GB"));
        QCOMPARE(info.copyright, copyright);
        QCOMPARE(info.copyrightLink, link);
    }

    // The picture file alone decides: an info file without it does not count.
    void aDayIsStoredWhenItsPictureIs()
    {
        const QString date = QStringLiteral("2017-03-15");
        writeFile(folder + QStringLiteral("/2017-03-15.json"), fullEntry);
        QVERIFY(!manager.isWallpaperStored(folder, date, QString()));
        writeFile(folder + QStringLiteral("/2017-03-15.jpg"), "picture");
        QVERIFY(manager.isWallpaperStored(folder, date, QString()));
        // With a region the name looked for is 2017-03-15_US.jpg, so the picture stored without a
        // region does not answer for it.
        QVERIFY(!manager.isWallpaperStored(folder, date, QStringLiteral("US")));
        // A picture without its info file is still a stored day, with empty texts.
        QVERIFY(QFile::remove(folder + QStringLiteral("/2017-03-15.json")));
        QVERIFY(manager.isWallpaperStored(folder, date, QString()));
        QCOMPARE(manager.readWallpaperInfo(folder, date, QString()), WallpaperInfo{});
    }

    // The failing screen comes first in the list, so giving up at a failure would leave the right
    // one without its call. The recorder notes the failed attempt too, hence two expected calls.
    void setsEveryScreenEvenWhenOneFails()
    {
        writeFile(folder + QStringLiteral("/2017-03-15_US.jpg"), "picture");
        const DesktopScreen left{QStringLiteral("DUMMY0"), {0, 0, 1280, 1024}};
        const DesktopScreen right{QStringLiteral("DUMMY1"), {1280, 0, 1280, 1024}};
        backend.attached = {left, right};
        backend.failingScreens = {left.name};

        manager.setWallpaper(folder, QStringLiteral("2017-03-15"), QStringLiteral("US"));
        // The screens are listed at once, on this thread; the applier sets them on its own.
        QCOMPARE(backend.screenQueries, 1);
        // Runs the event loop and asks again until the applier is done or the time is up. Reading
        // backend.calls before that would race with the applier's thread.
        QTRY_VERIFY(manager.wallpaperApplier().isIdle());

        const QString picture = folder + QStringLiteral("/2017-03-15_US.jpg");
        QCOMPARE(backend.calls,
                 (QList<RecordingWallpaperBackend::Call>{{left, picture}, {right, picture}}));
    }

    // Tries twice, first with just the info file and then with a picture stored without a region.
    // Neither is the picture asked for.
    void touchesNoScreenWithoutAPicture()
    {
        backend.attached = {{QStringLiteral("DUMMY0"), {0, 0, 640, 480}}};
        writeFile(folder + QStringLiteral("/2017-03-15_US.json"), fullEntry);
        manager.setWallpaper(folder, QStringLiteral("2017-03-15"), QStringLiteral("US"));
        // The same day under another region is another file.
        writeFile(folder + QStringLiteral("/2017-03-15.jpg"), "picture");
        manager.setWallpaper(folder, QStringLiteral("2017-03-15"), QStringLiteral("US"));
        // No wait is needed here: screens are listed during the call to setWallpaper, so a count
        // of 0 shows that the missing picture was noticed before that step.
        QCOMPARE(backend.screenQueries, 0);
        QVERIFY(manager.wallpaperApplier().isIdle());
        QVERIFY(backend.calls.isEmpty());
    }

    // The lock screen gets the day's picture after the screens, only when asked and only where
    // it keeps a picture of its own; its failing leaves the screens set.
    void lockScreen_data()
    {
        using LockScreen = WallpaperBackend::LockScreen;
        QTest::addColumn<bool>("asked");
        QTest::addColumn<LockScreen>("kind");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("lockScreenSet");
        QTest::newRow("not asked") << false << LockScreen::OwnPicture << false << true << false;
        QTest::newRow("a picture of its own")
            << true << LockScreen::OwnPicture << false << true << true;
        // lockScreenSet is true although the call fails, because the column tells whether the
        // backend was asked, not whether it succeeded.
        QTest::newRow("failing") << true << LockScreen::OwnPicture << true << true << true;
        QTest::newRow("shows the desktop picture")
            << true << LockScreen::ShowsDesktopPicture << false << true << false;
        QTest::newRow("unknown") << true << LockScreen::Unknown << false << true << false;
        QTest::newRow("no picture") << true << LockScreen::OwnPicture << false << false << false;
    }
    void lockScreen()
    {
        QFETCH(bool, asked);
        QFETCH(WallpaperBackend::LockScreen, kind);
        QFETCH(bool, fails);
        QFETCH(bool, stored);
        QFETCH(bool, lockScreenSet);
        const QString picture = folder + QStringLiteral("/2017-03-15_US.jpg");
        if (stored)
            writeFile(picture, "picture");
        const DesktopScreen screen{QStringLiteral("DUMMY0"), {0, 0, 1280, 1024}};
        backend.attached = {screen, {QStringLiteral("DUMMY1"), {1280, 0, 1280, 1024}}};
        backend.lockScreenKind = kind;
        backend.lockScreenFails = fails;

        BingPictureManager::WallpaperOptions options;
        options.lockScreen = asked;
        // The folder is passed below as the relative "store", while the expected picture path is
        // absolute. The current directory belongs to the whole process and stays changed after
        // this test.
        QVERIFY(QDir::setCurrent(root.path()));
        manager.setWallpaper(QStringLiteral("store"), QStringLiteral("2017-03-15"),
                             QStringLiteral("US"), options);
        // Idle has to cover the lock screen as well as the screens, since both records are
        // compared right after it.
        QTRY_VERIFY(manager.wallpaperApplier().isIdle());

        // Two screens are attached, so a stored picture means two calls whatever the lock screen
        // does, even when it fails.
        QCOMPARE(backend.calls.size(), stored ? 2 : 0);
        QCOMPARE(backend.lockScreenPictures, lockScreenSet ? QStringList{picture} : QStringList());
    }

    // A relative folder is resolved before the backend sees it: "store" under root arrives as the
    // full path of the picture in folder.
    void handsOverAnAbsolutePath()
    {
        writeFile(folder + QStringLiteral("/2017-03-15.jpg"), "picture");
        backend.attached = {{QStringLiteral("screen"), {0, 0, 640, 480}}};
        QVERIFY(QDir::setCurrent(root.path()));
        manager.setWallpaper(QStringLiteral("store"), QStringLiteral("2017-03-15"), QString());
        QTRY_VERIFY(manager.wallpaperApplier().isIdle());
        QCOMPARE(backend.calls.size(), 1);
        QCOMPARE(backend.calls.first().picture, folder + QStringLiteral("/2017-03-15.jpg"));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
LUMIVALE_TEST_MAIN(PictureStoreTest)
#include "tst_picturestore.moc"
