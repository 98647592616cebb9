// The folder kept to its age off the main thread, against a real folder and a real trash under
// the test's private XDG_DATA_HOME. The day shown is the stand-in of FakePassRunner.h; the
// trash's own rules have their table in tests/core/tst_picturecleanup.cpp.
#include "DateText.h"
#include "DayMarks.h"
#include "FakePassRunner.h"
#include "PictureRetention.h"
#include "SharedPreferences.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;
using Key = SharedPreferences::Key;

class PictureRetentionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tenThousandFilesLeaveTheMainThreadFree();
    void aTrashThatRefusesIsNotTriedInALoop();

private:
    QString trash() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/Trash");
    }
    int filesIn(const QString &path) const
    {
        return int(QDir(path).entryList(QDir::Files | QDir::Hidden).size());
    }
    // `count` days of the store, picture and info file, the newest `newest`.
    void storeDays(QDate newest, int count)
    {
        for (int n = 0; n < count; ++n) {
            const QString base =
                folder.filePath(DateText::fromDate(newest.addDays(-n)) + QStringLiteral("_US"));
            writeFile(base + QStringLiteral(".jpg"), "picture");
            writeFile(base + QStringLiteral(".json"), "{}");
        }
    }

    QTemporaryDir folder;
    FakeDayNavigator days;
};

void PictureRetentionTest::init()
{
    SharedPreferences::removeAllPreferences();
    QDir(folder.path()).removeRecursively();
    QVERIFY(QDir().mkpath(folder.path()));
    QDir(trash()).removeRecursively();
    QFile::remove(trash());
    SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
    SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("US"));
    SharedPreferences::setInt(Key::keepPicturesDays, 31);
    days = {};
}

void PictureRetentionTest::cleanup()
{
    QDir(trash()).removeRecursively();
    QFile::remove(trash());
    SharedPreferences::removeAllPreferences();
}

// Ten thousand old files go in bounded runs on the cleanup's thread; the main thread turns its
// event loop all along, and the day shown, the remembered day and a favourite stay.
void PictureRetentionTest::tenThousandFilesLeaveTheMainThreadFree()
{
    const QDate today = DateText::today();
    storeDays(today.addDays(-40), 5000);
    const QString shown = DateText::fromDate(today.addDays(-100));
    const QString remembered = DateText::fromDate(today.addDays(-200));
    const QString favourite = DateText::fromDate(today.addDays(-300));
    days.shown = shown;
    SharedPreferences::setString(Key::currentSelectedImageDate, remembered);
    QTemporaryDir data;
    DayMarks marks(data.filePath(QStringLiteral("marks.json")));
    marks.setFavourite(favourite, QStringLiteral("US"), true);
    // The program's bounds a run, a shorter wait between runs.
    PictureRetention retention(days, &marks, {PictureCleanup::Limits(), 20ms});
    QSignalSpy runs(&retention, &PictureRetention::runEnded);

    QElapsedTimer call;
    call.start();
    retention.keepPictures();
    qInfo("keepPictures returned after %lld ms", call.elapsed());
    QVERIFY(!retention.isIdle());

    // The event loop keeps turning while the files move.
    int turns = 0;
    qint64 largestGap = 0;
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    QTimer beat;
    connect(&beat, &QTimer::timeout, this, [&] {
        ++turns;
        largestGap = std::max(largestGap, sinceTurn.restart());
    });
    beat.start(5ms);
    QTRY_VERIFY_WITH_TIMEOUT(retention.isIdle(), 120000);
    beat.stop();
    qInfo("%lld runs; the main thread turned %d times, its largest gap %lld ms", runs.size(), turns,
          largestGap);
    QVERIFY(runs.size() > 1);
    QVERIFY(turns > runs.size());

    QCOMPARE(filesIn(folder.path()), 6);
    QCOMPARE(filesIn(trash() + QStringLiteral("/files")), 10000 - 6);
    QCOMPARE(filesIn(trash() + QStringLiteral("/info")), 10000 - 6);
    for (const QString &day : {shown, remembered, favourite})
        QVERIFY(QFile::exists(folder.filePath(day + QStringLiteral("_US.jpg"))));
    QVERIFY(days.neighbourSearches > 0);
}

// With no trash to take them (its place held by a file), nothing moves, the run ends, and no
// run follows until the next pass or change of choice.
void PictureRetentionTest::aTrashThatRefusesIsNotTriedInALoop()
{
    storeDays(DateText::today().addDays(-40), 20);
    QVERIFY(QDir().mkpath(QFileInfo(trash()).path()));
    writeFile(trash(), "not a folder");
    PictureRetention retention(days);
    QSignalSpy runs(&retention, &PictureRetention::runEnded);

    retention.keepPictures();
    QVERIFY(runs.wait(10000));
    QTest::qWait(int((2 * PictureRetention::Pace().carryOnAfter).count()));

    QCOMPARE(runs.size(), 1);
    QVERIFY(runs.first().first().toStringList().isEmpty());
    QCOMPARE(filesIn(folder.path()), 40);
    QVERIFY(retention.isIdle());
}

LUMIVALE_TEST_MAIN(PictureRetentionTest)

#include "tst_pictureretention.moc"
