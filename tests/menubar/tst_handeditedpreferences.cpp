// Preferences edited by hand, through the real controller with the popover's interface file
// and through the General pane, against the loopback archive and real folders: an empty or
// relative storage folder is none, a region or remembered date that leads outside the folder
// names nothing, text from the file shows as plain text, and a pass removes our own stale
// temporary files.
#include "ControllerFixture.h"
#include "DateText.h"
#include "GeneralPreferencesViewController.h"
#include "MainInterface.h"
#include "SharedPreferences.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Key = SharedPreferences::Key;

namespace {

// The names of every file and folder below `root`.
QStringList tree(const QString &root)
{
    QStringList names;
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        names.append(QDir(root).relativeFilePath(entries.next()));
    names.sort();
    return names;
}

QString today()
{
    return DateText::fromDate(DateText::today());
}

} // namespace

class HandEditedPreferencesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> root;
    QString previousCurrent;
    ControllerFixture fixture;
    std::unique_ptr<MainInterface> interface;

    StatusBarViewController &controller() { return interface->controller(); }
    QString store() const { return root->path() + QStringLiteral("/store"); }

    void waitForIdle() { ControllerFixture::waitForIdle(controller()); }

    // Download on, and the given folder and region, as a hand-edited file would hold them.
    void edit(const QString &folder, const QString &region)
    {
        SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
        SharedPreferences::setString(Key::downloadedImagesStoragePath, folder);
        SharedPreferences::setString(Key::currentSelectedBingRegion, region);
    }

private slots:
    void init()
    {
        fixture.resetFixture();
        // The folder is each test's own, edited by hand.
        SharedPreferences::removeAllPreferences();
        root = std::make_unique<QTemporaryDir>();
        // Relative folders would be resolved against the current folder.
        previousCurrent = QDir::currentPath();
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/current")));
        QVERIFY(QDir::setCurrent(root->path() + QStringLiteral("/current")));
        fixture.archive->setDays(
            {{DateText::today().toString(u"yyyyMMdd"), QStringLiteral("Today"),
              QStringLiteral("https://example.com"), QStringLiteral("/today.jpg")}});
        fixture.archive->setResource(QStringLiteral("/today.jpg"),
                                     TestPictures::solid(Qt::darkCyan));
        interface = std::make_unique<MainInterface>(fixture.services());
    }

    void cleanup()
    {
        interface.reset();
        fixture.endFixture();
        QDir::setCurrent(previousCurrent);
        root.reset();
    }

    // An empty folder once made the pass write at the file-system root; a relative one (or
    // "~") used the current folder. Both are no folder: the pass fetches nothing, no day is
    // shown even when a picture lies where the path would lead, and the pane says so.
    void unusableFolderIsNone_data()
    {
        QTest::addColumn<QString>("folder"); // %1: the test's folder
        QTest::addColumn<bool>("usable");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("relative") << QStringLiteral("Pictures/Lumivale") << false;
        QTest::newRow("tilde") << QStringLiteral("~") << false;
        QTest::newRow("tilde path") << QStringLiteral("~/Pictures") << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("absolute") << QStringLiteral("%1/store") << true;
    }
    void unusableFolderIsNone()
    {
        QFETCH(QString, folder);
        QFETCH(bool, usable);
        if (folder.contains(u"%1"))
            folder = folder.arg(root->path());
        edit(folder, QStringLiteral("US"));
        const QString current = QDir::currentPath();
        if (!usable && !folder.isEmpty())
            writeFile(BingPictureManager::imageFilePath(current + u'/' + folder, today(),
                                                        QStringLiteral("US")),
                      TestPictures::solid(Qt::red));
        const QStringList currentBefore = tree(current);

        QCOMPARE(controller().jumpToDate(today()), false);
        controller().downloadWallpapers();
        waitForIdle();

        QCOMPARE(fixture.archive->requests().isEmpty(), !usable);
        QCOMPARE(tree(current), currentBefore);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/") + today() + QStringLiteral("_US.json")));
        QCOMPARE(controller().jumpToDate(today()), usable);

        GeneralPreferencesViewController pane(fixture.policy, fixture.loginItems,
                                              fixture.workspace);
        auto *storageButton =
            pane.paneView()->findChild<QPushButton *>(QStringLiteral("storagePathButton"));
        QVERIFY(storageButton);
        // The button shortens a long path; its accessible name keeps the whole of it.
        QCOMPARE(usable ? storageButton->accessibleName() : storageButton->text(),
                 usable ? folder : QStringLiteral("No folder chosen"));
        storageButton->click();
        QCOMPARE(fixture.workspace.openedFiles, usable ? QStringList{folder} : QStringList{});
    }

    // "US/../../x" once wrote outside the folder where a folder "<day>_US" existed.
    void regionLeadingOutsideFetchesNothing()
    {
        edit(store(), QStringLiteral("US/../../x"));
        QVERIFY(QDir().mkpath(store() + u'/' + today() + QStringLiteral("_US")));
        const QStringList before = tree(root->path());

        controller().downloadWallpapers();
        waitForIdle();
        controller().today(nullptr);
        waitForIdle();

        QVERIFY(fixture.archive->requests().isEmpty());
        QCOMPARE(tree(root->path()), before);
        QTRY_VERIFY(controller().pictureManager().wallpaperApplier().isIdle());
        QVERIFY(fixture.backend.calls.isEmpty());
    }

    // A remembered date that leads to a picture outside the folder is no date: start-up never
    // shows or applies that picture, and takes today as a start without a remembered day does.
    void rememberedDateLeadingOutsideShowsNothing()
    {
        SharedPreferences::setString(Key::downloadedImagesStoragePath, store());
        SharedPreferences::setString(Key::currentSelectedImageDate,
                                     QStringLiteral("../elsewhere/planted"));
        QVERIFY(QDir().mkpath(store()));
        writeFile(root->path() + QStringLiteral("/elsewhere/planted.jpg"),
                  TestPictures::solid(Qt::red));
        writeFile(root->path() + QStringLiteral("/elsewhere/planted.json"),
                  "{\"images\":[{\"copyright\":\"planted\",\"copyrightlink\":\"\"}]}");

        controller().awakeFromNib();
        waitForIdle();

        auto *date = interface->popover().contentView()->findChild<QLabel *>(
            QStringLiteral("dateTextField"));
        QVERIFY(date);
        QCOMPARE(date->text(), today());
        QTRY_VERIFY(controller().pictureManager().wallpaperApplier().isIdle());
        QCOMPARE(fixture.backend.calls.size(), 1);
        QCOMPARE(fixture.backend.calls.first().picture,
                 BingPictureManager::imageFilePath(store(), today(), QString()));
    }

    // A remembered date is text from a file: markup in it is shown as it is, never rendered.
    void textFromTheFileIsShownPlain()
    {
        const QString markup = QStringLiteral("<font color=red size=7>Planted");
        SharedPreferences::setString(Key::downloadedImagesStoragePath, store());
        writeFile(BingPictureManager::imageFilePath(store(), markup, QString()),
                  TestPictures::solid(Qt::blue));

        // Markup is no day: nothing is shown for it.
        QVERIFY(!controller().jumpToDate(markup));

        auto *date = interface->popover().contentView()->findChild<QLabel *>(
            QStringLiteral("dateTextField"));
        QVERIFY(date);
        QCOMPARE(date->textFormat(), Qt::PlainText);
        QVERIFY(date->text().isEmpty());
    }

    // Each pass starts by removing our own temporary files older than an hour.
    void passRemovesStaleTemporaryFiles()
    {
        edit(store(), QStringLiteral("US"));
        writeFile(store() + QStringLiteral("/2017-03-15_US.jpg.AbC12z"), "cut short", 7200);
        writeFile(store() + QStringLiteral("/2017-03-16_US.jpg.fReSh1"), "in progress", 60);
        writeFile(store() + QStringLiteral("/notes.txt"), "the user's", 7200);

        controller().downloadWallpapers();
        waitForIdle();

        const QStringList left = QDir(store()).entryList(QDir::Files, QDir::Name);
        QVERIFY(!left.contains(QStringLiteral("2017-03-15_US.jpg.AbC12z")));
        QVERIFY(left.contains(QStringLiteral("2017-03-16_US.jpg.fReSh1")));
        QVERIFY(left.contains(QStringLiteral("notes.txt")));
        QVERIFY(left.contains(today() + QStringLiteral("_US.jpg")));
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    HandEditedPreferencesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handeditedpreferences.moc"
