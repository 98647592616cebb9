// The index of stored days against a real folder watched by the real file-system watcher: it
// follows the storage place the preferences give and what passes and the cleanup do to the
// folder, and finds the nearest days for the steps.
#include "SharedPreferences.h"
#include "StoredDayIndex.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using Key = SharedPreferences::Key;

namespace {

QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), u"yyyy-MM-dd");
}

void store(const QString &folder, const QString &baseName)
{
    writeFile(folder + u'/' + baseName + QStringLiteral(".jpg"), "picture");
    writeFile(folder + u'/' + baseName + QStringLiteral(".json"), "{}");
}

// Time enough for the watcher to tell, however loaded the machine.
constexpr int patience = 5000;

} // namespace

class StoredDayIndexTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString folder;

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        QDir(root.path()).removeRecursively();
        folder = root.path() + QStringLiteral("/Pictures/Lumivale");
        QVERIFY(QDir().mkpath(folder));
        SharedPreferences::removeAllPreferences();
        SharedPreferences::setString(Key::downloadedImagesStoragePath, folder);
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("US"));
        store(folder, QStringLiteral("2026-06-14_US"));
        store(folder, QStringLiteral("2026-06-12_US"));
        store(folder, QStringLiteral("2026-06-13_JP"));
    }

    void followsTheStoragePlaceOfThePreferences()
    {
        StoredDayIndex index;
        QSignalSpy changed(&index, &StoredDayIndex::changed);
        QCOMPARE(index.days(), (QList<QDate>{day("2026-06-14"), day("2026-06-12")}));

        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("JP"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(index.region(), QStringLiteral("JP"));
        QCOMPARE(index.days(), QList<QDate>{day("2026-06-13")});

        const QString other = root.path() + QStringLiteral("/Other");
        store(other, QStringLiteral("2020-01-01_JP"));
        SharedPreferences::setString(Key::downloadedImagesStoragePath, other);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(index.days(), QList<QDate>{day("2020-01-01")});

        // Other keys are no concern of the index.
        SharedPreferences::setBool(Key::willAutoChangeWallpaper, true);
        QCOMPARE(changed.count(), 2);

        // The other folder is the one watched now.
        store(other, QStringLiteral("2020-01-02_JP"));
        QVERIFY(changed.wait(patience));
        QCOMPARE(index.days(), (QList<QDate>{day("2020-01-02"), day("2020-01-01")}));
        store(folder, QStringLiteral("2020-01-03_JP"));
        QVERIFY(!changed.wait(3 * StoredDayIndex::burstMilliseconds));

        // A reset goes back to the default place, which holds nothing here.
        SharedPreferences::removeAllPreferences();
        QVERIFY(index.days().isEmpty());
        QCOMPARE(index.region(), QString());
    }

    void daysStoredOrTrashedAppearAndGo()
    {
        StoredDayIndex index;
        QSignalSpy changed(&index, &StoredDayIndex::changed);

        store(folder, QStringLiteral("2026-06-15_US"));
        QVERIFY(changed.wait(patience));
        QCOMPARE(index.days().first(), day("2026-06-15"));

        QVERIFY(QFile::remove(folder + QStringLiteral("/2026-06-12_US.jpg")));
        QVERIFY(changed.wait(patience));
        QVERIFY(!index.contains(day("2026-06-12")));

        // A day of another region, or the user's own file, changes no day of the index.
        changed.clear();
        store(folder, QStringLiteral("2026-06-16_JP"));
        writeFile(folder + QStringLiteral("/holiday.jpg"), "photo");
        QVERIFY(!changed.wait(3 * StoredDayIndex::burstMilliseconds));
    }

    void aBurstOfFilesIsListedTogether()
    {
        StoredDayIndex index;
        QSignalSpy changed(&index, &StoredDayIndex::changed);
        const int count = 200;
        for (int n = 0; n < count; ++n)
            store(folder,
                  day("2020-01-01").addDays(n).toString(u"yyyy-MM-dd") + QStringLiteral("_US"));
        QTRY_COMPARE_WITH_TIMEOUT(index.days().size(), count + 2, patience);
        // One listing per burst interval, not one per file: 400 files in fewer than 20 intervals.
        QVERIFY2(changed.count() < 20, qPrintable(QString::number(changed.count())));
    }

    void aFolderMadeLaterIsFound()
    {
        const QString later = root.path() + QStringLiteral("/Later/Deeper/Lumivale");
        SharedPreferences::setString(Key::downloadedImagesStoragePath, later);
        StoredDayIndex index;
        QSignalSpy changed(&index, &StoredDayIndex::changed);
        QVERIFY(index.days().isEmpty());

        QVERIFY(QDir().mkpath(later));
        store(later, QStringLiteral("2026-06-20_US"));
        QTRY_COMPARE_WITH_TIMEOUT(index.days(), QList<QDate>{day("2026-06-20")}, patience);

        // Removed and made again, it is still followed.
        QVERIFY(QDir(root.path() + QStringLiteral("/Later")).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(index.days().isEmpty(), patience);
        QVERIFY(QDir().mkpath(later));
        store(later, QStringLiteral("2026-06-21_US"));
        QTRY_COMPARE_WITH_TIMEOUT(index.days(), QList<QDate>{day("2026-06-21")}, patience);
    }

    void refreshListsAtOnce()
    {
        StoredDayIndex index;
        QSignalSpy changed(&index, &StoredDayIndex::changed);
        store(folder, QStringLiteral("2026-06-15_US"));
        index.refresh();
        QCOMPARE(changed.count(), 1);
        QVERIFY(index.contains(day("2026-06-15")));
        // Nothing new: no change told.
        index.refresh();
        QTest::qWait(3 * StoredDayIndex::burstMilliseconds);
        QCOMPARE(changed.count(), 1);
    }

    void findsTheNearestDays_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("within"); // -1: however far
        QTest::addColumn<QList<QDate>>("hidden");
        QTest::addColumn<QDate>("before");
        QTest::addColumn<QDate>("after");

        const QList<QDate> none;
        QTest::newRow("a stored day")
            << day("2026-06-14") << 365 << none << day("2026-06-12") << day("2026-06-20");
        QTest::newRow("a day not stored")
            << day("2026-06-13") << 365 << none << day("2026-06-12") << day("2026-06-14");
        QTest::newRow("hidden days passed over")
            << day("2026-06-14") << 400 << QList<QDate>{day("2026-06-12"), day("2026-06-20")}
            << day("2025-06-12") << day("2027-06-15");
        QTest::newRow("365 days away is within reach")
            << day("2026-06-12") << 365 << none << day("2025-06-12") << day("2026-06-14");
        QTest::newRow("366 days away is not")
            << day("2025-06-12") << 365 << none << QDate() << day("2026-06-12");
        QTest::newRow("however far")
            << day("2025-06-12") << -1 << none << day("2019-01-01") << day("2026-06-12");
        QTest::newRow("the newest, onwards")
            << day("2027-06-15") << 365 << none << day("2026-06-20") << QDate();
        QTest::newRow("a hidden day beyond reach")
            << day("2027-06-15") << 365 << QList<QDate>{day("2026-06-20")} << QDate() << QDate();
        QTest::newRow("every day hidden")
            << day("2025-06-12") << -1
            << QList<QDate>{day("2019-01-01"), day("2025-06-12"), day("2026-06-12"),
                            day("2026-06-14"), day("2026-06-20"), day("2027-06-15")}
            << QDate() << QDate();
        QTest::newRow("no day") << QDate() << -1 << none << QDate() << QDate();
    }

    void findsTheNearestDays()
    {
        QFETCH(QDate, from);
        QFETCH(int, within);
        QFETCH(QList<QDate>, hidden);
        QFETCH(QDate, before);
        QFETCH(QDate, after);
        for (const char *stored : {"2019-01-01", "2025-06-12", "2026-06-20", "2027-06-15"})
            store(folder, QString::fromLatin1(stored) + QStringLiteral("_US"));
        StoredDayIndex index;
        const StoredDayIndex::Skip skip = [&](QDate candidate) {
            return hidden.contains(candidate);
        };

        if (within < 0) {
            QCOMPARE(index.nearestBefore(from, skip), before);
            QCOMPARE(index.nearestAfter(from, skip), after);
        } else {
            QCOMPARE(index.nearestBefore(from, within, skip), before);
            QCOMPARE(index.nearestAfter(from, within, skip), after);
        }
        if (hidden.isEmpty()) {
            QCOMPARE(index.nearestBefore(from, within < 0 ? 100000 : within), before);
            QCOMPARE(index.nearestAfter(from, within < 0 ? 100000 : within), after);
        }
    }
};

LUMIVALE_TEST_MAIN(StoredDayIndexTest)
#include "tst_storeddayindex.moc"
