// The stored days of a folder and region, read from a real folder that holds our days of
// several regions beside the user's own files.
#include "StoredDays.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), u"yyyy-MM-dd");
}

} // namespace

class StoredDaysTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString folder;

    void store(const QString &baseName, bool withInfo = true)
    {
        writeFile(folder + u'/' + baseName + QStringLiteral(".jpg"), "picture");
        if (withInfo)
            writeFile(folder + u'/' + baseName + QStringLiteral(".json"), "{}");
    }

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        folder = root.path() + QStringLiteral("/Pictures/Lumivale");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));

        store(QStringLiteral("2026-06-14_US"));
        store(QStringLiteral("2024-02-29_US"));
        store(QStringLiteral("2026-06-15_US"), false); // a picture whose info file is missing
        store(QStringLiteral("2025-12-31_JP"));
        store(QStringLiteral("2026-06-13"));
        store(QStringLiteral("2019-01-01"));
        store(QStringLiteral("2026-01-05_XX")); // a region of no table, as a hand edit names it
        // An info file without its picture is no stored day.
        writeFile(folder + QStringLiteral("/2026-06-10_US.json"), "{}");

        // The user's own files and look-alikes of ours.
        for (const char *name :
             {"holiday.jpg", "2026-05-01_us.jpg", "2026-05-02_US.JPG", "2026-05-03_US.jpeg",
              "2026-05-04_US.jpg.bak", "2026-02-30_US.jpg", "2026-5-05_US.jpg",
              " 2026-05-06_US.jpg", ".2026-05-07_US.jpg", "2026-05-08_US_JP.jpg", "2026-05-09_.jpg",
              "2026-05-10_US.jpg.a1b2c3"})
            writeFile(folder + u'/' + QString::fromLatin1(name), "stranger");
        // A folder named as a day, a folder holding days, a link named as a day.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/2026-05-11_US.jpg")));
        writeFile(folder + QStringLiteral("/older/2026-05-12_US.jpg"), "inside");
        writeFile(root.path() + QStringLiteral("/photo.jpg"), "the user's photo");
        QVERIFY(QFile::link(root.path() + QStringLiteral("/photo.jpg"),
                            folder + QStringLiteral("/2026-05-13_US.jpg")));
        QVERIFY(QFile::link(root.path() + QStringLiteral("/missing.jpg"),
                            folder + QStringLiteral("/2026-05-14_US.jpg")));
    }

    void listsTheDaysOfExactlyTheRegionNewestFirst_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QList<QDate>>("days");

        QTest::newRow("US, with a picture whose info is missing")
            << QStringLiteral("US")
            << QList<QDate>{day("2026-06-15"), day("2026-06-14"), day("2024-02-29")};
        QTest::newRow("JP") << QStringLiteral("JP") << QList<QDate>{day("2025-12-31")};
        QTest::newRow("the empty region: names without a code")
            << QString() << QList<QDate>{day("2026-06-13"), day("2019-01-01")};
        QTest::newRow("a code of no table")
            << QStringLiteral("XX") << QList<QDate>{day("2026-01-05")};
        QTest::newRow("a region with no days") << QStringLiteral("DE") << QList<QDate>{};
        QTest::newRow("a code in another case is another region")
            << QStringLiteral("us") << QList<QDate>{day("2026-05-01")};
        QTest::newRow("a region that names outside the folder")
            << QStringLiteral("../Lumivale/2026-06-14_US") << QList<QDate>{};
    }

    void listsTheDaysOfExactlyTheRegionNewestFirst()
    {
        QFETCH(QString, region);
        QFETCH(QList<QDate>, days);

        QCOMPARE(StoredDays::list(folder, region), days);
        for (const QDate &listed : days)
            QVERIFY(StoredDays::pictureStored(folder, region, listed));
    }

    void aPlaceThatCannotBeListedGivesNone_data()
    {
        QTest::addColumn<QString>("place");

        QTest::newRow("missing") << QStringLiteral("/Pictures/Lumivale/none");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("Pictures/Lumivale");
        QTest::newRow("a file") << QStringLiteral("/Pictures/Lumivale/holiday.jpg");
    }

    void aPlaceThatCannotBeListedGivesNone()
    {
        QFETCH(QString, place);
        const QString path = place.startsWith(u'/') ? root.path() + place : place;

        QCOMPARE(StoredDays::list(path, QString()), QList<QDate>{});
        QCOMPARE(StoredDays::list(path, QStringLiteral("US")), QList<QDate>{});
    }

    void aFolderWithoutReadPermissionGivesNone()
    {
        if (geteuid() == 0)
            QSKIP("root reads every folder");
        QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QList<QDate> listed = StoredDays::list(folder, QStringLiteral("US"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QCOMPARE(listed, QList<QDate>{});
    }

    void testsOneDayByTheSameRule_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("pictureStored");
        QTest::addColumn<bool>("infoStored");

        QTest::newRow("both files") << QStringLiteral("US") << day("2026-06-14") << true << true;
        QTest::newRow("picture only") << QStringLiteral("US") << day("2026-06-15") << true << false;
        QTest::newRow("info only") << QStringLiteral("US") << day("2026-06-10") << false << true;
        QTest::newRow("empty region") << QString() << day("2026-06-13") << true << true;
        QTest::newRow("another region's day") << QString() << day("2026-06-14") << false << false;
        QTest::newRow("a folder named as the picture")
            << QStringLiteral("US") << day("2026-05-11") << false << false;
        QTest::newRow("a link to a photo")
            << QStringLiteral("US") << day("2026-05-13") << false << false;
        QTest::newRow("a dangling link")
            << QStringLiteral("US") << day("2026-05-14") << false << false;
        QTest::newRow("no date") << QStringLiteral("US") << QDate() << false << false;
        QTest::newRow("a region that names outside the folder")
            << QStringLiteral("../Lumivale") << day("2026-06-14") << false << false;
    }

    void testsOneDayByTheSameRule()
    {
        QFETCH(QString, region);
        QFETCH(QDate, date);
        QFETCH(bool, pictureStored);
        QFETCH(bool, infoStored);

        QCOMPARE(StoredDays::pictureStored(folder, region, date), pictureStored);
        QCOMPARE(StoredDays::infoStored(folder, region, date), infoStored);
        QCOMPARE(StoredDays::list(folder, region).contains(date), pictureStored);
    }
};

LUMIVALE_TEST_MAIN(StoredDaysTest)
#include "tst_storeddays.moc"
