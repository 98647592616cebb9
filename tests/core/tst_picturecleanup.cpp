// Keeping the storage folder to an age: a real folder holding our days and the user's own
// files, and the freedesktop trash of a private XDG_DATA_HOME.
#include "PictureCleanup.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QDate today(2026, 6, 15);

QString dayText(int daysAgo)
{
    return today.addDays(-daysAgo).toString(u"yyyy-MM-dd");
}

// Our days, by age, each in its own region ("" is the empty region).
const QList<std::pair<int, QString>> ourDays{
    {-1, QStringLiteral("US")},
    {0, QString()},
    {10, QStringLiteral("JP")},
    {31, QStringLiteral("DE")},
    {32, QString()},
    {91, QStringLiteral("ZA")},
    {92, QStringLiteral("US")},
    {93, QString()},
    {365, QStringLiteral("NZ")},
    {366, QString()},
    {367, QStringLiteral("GB")},
    {800, QStringLiteral("US")},
};
// The day shown and the remembered day, long past every limit.
const int shownAge = 400;
const int rememberedAge = 500;

QString baseName(int age, const QString &region)
{
    return region.isEmpty() ? dayText(age) : dayText(age) + u'_' + region;
}

QString trash()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Trash");
}

QStringList listed(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every entry of the folder, links as links, with what it holds.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QFileInfoList infos = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : infos) {
        QByteArray what;
        if (info.isSymLink()) {
            what = "link to " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            what = "folder of " + listed(info.filePath()).join(u' ').toUtf8();
        } else {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                what = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        }
        entries.insert(info.fileName(), what);
    }
    return entries;
}

} // namespace

class PictureCleanupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString folder;
    QMap<QString, QByteArray> strangers;

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        QDir(root.path()).removeRecursively();
        QDir(trash()).removeRecursively();
        QFile::remove(trash());
        folder = root.path() + QStringLiteral("/Pictures/Lumivale");
        QVERIFY(QDir().mkpath(folder));

        // The user's own files, some named nearly as ours, all long past every limit.
        const QString old = dayText(1000);
        for (const QString &name :
             {QStringLiteral("holiday.jpg"), old + QStringLiteral("_XX.jpg"),
              old + QStringLiteral(".jpg.bak"), old + QStringLiteral("_us.jpg"),
              old + QStringLiteral(".JPG"), old + QStringLiteral("_US.jpeg"),
              old + QStringLiteral("_US.json~"), QStringLiteral("2017-02-30.jpg"),
              QStringLiteral("2017-3-15.jpg"), QStringLiteral(" 2017-03-15.jpg"),
              QStringLiteral(".2017-03-15.jpg"), old + QStringLiteral("_US_JP.jpg")})
            writeFile(folder + u'/' + name, name.toUtf8());
        // A folder named as a day of ours, and one holding days of ours: neither is entered.
        QVERIFY(QDir().mkpath(folder + u'/' + old + QStringLiteral("_US.jpg")));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/older")));
        writeFile(folder + QStringLiteral("/older/") + old + QStringLiteral(".jpg"), "inside");
        // A link named as a day of ours, to a photo elsewhere.
        writeFile(root.path() + QStringLiteral("/photo.jpg"), "the user's photo");
        QVERIFY(QFile::link(root.path() + QStringLiteral("/photo.jpg"),
                            folder + u'/' + old + QStringLiteral("_DE.jpg")));

        strangers = snapshot(folder);

        for (const auto &[age, region] : ourDays) {
            writeFile(folder + u'/' + baseName(age, region) + QStringLiteral(".jpg"), "picture");
            writeFile(folder + u'/' + baseName(age, region) + QStringLiteral(".json"), "{}");
        }
        for (const int age : {shownAge, rememberedAge}) {
            for (const QString &region : {QString(), QStringLiteral("US")}) {
                writeFile(folder + u'/' + baseName(age, region) + QStringLiteral(".jpg"), "kept");
                writeFile(folder + u'/' + baseName(age, region) + QStringLiteral(".json"), "{}");
            }
        }
    }

    void cleanupTestCase() { QDir(trash()).removeRecursively(); }

    void movesExactlyTheOldDaysToTheTrash_data()
    {
        QTest::addColumn<int>("keepDays");
        QTest::addColumn<QList<int>>("trashedAges");
        QTest::newRow("forever") << 0 << QList<int>{};
        QTest::newRow("1 month") << 31 << QList<int>{32, 91, 92, 93, 365, 366, 367, 800};
        QTest::newRow("3 months") << 92 << QList<int>{93, 365, 366, 367, 800};
        QTest::newRow("1 year") << 366 << QList<int>{367, 800};
    }
    void movesExactlyTheOldDaysToTheTrash()
    {
        QFETCH(int, keepDays);
        QFETCH(QList<int>, trashedAges);

        const QStringList moved = PictureCleanup::moveOldDaysToTrash(
            folder, keepDays, today, {dayText(shownAge), dayText(rememberedAge)});

        QStringList expected;
        for (const auto &[age, region] : ourDays) {
            const bool trashed = trashedAges.contains(age);
            for (const QString &extension : {QStringLiteral(".jpg"), QStringLiteral(".json")}) {
                const QString name = baseName(age, region) + extension;
                if (trashed)
                    expected.append(name);
                QCOMPARE(QFileInfo::exists(folder + u'/' + name), !trashed);
            }
        }
        expected.sort();
        QStringList sortedMoved = moved;
        sortedMoved.sort();
        QCOMPARE(sortedMoved, expected);
        // In the trash, each with the note that lets the file manager put it back.
        QCOMPARE(listed(trash() + QStringLiteral("/files")), expected);
        QStringList notes = listed(trash() + QStringLiteral("/info"));
        QCOMPARE(notes.size(), expected.size());
        if (!expected.isEmpty()) {
            QFile note(trash() + QStringLiteral("/info/") + expected.first() +
                       QStringLiteral(".trashinfo"));
            QVERIFY(note.open(QIODevice::ReadOnly));
            QVERIFY(note.readAll().contains("Path=" + QFile::encodeName(folder) + '/' +
                                            QFile::encodeName(expected.first()) + '\n'));
        }

        // The shown and remembered days stay in every region, and so does everything else.
        for (const int age : {shownAge, rememberedAge}) {
            QVERIFY(QFileInfo::exists(folder + u'/' + baseName(age, {}) + QStringLiteral(".jpg")));
            QVERIFY(QFileInfo::exists(folder + u'/' + baseName(age, QStringLiteral("US")) +
                                      QStringLiteral(".json")));
        }
        QMap<QString, QByteArray> after = snapshot(folder);
        for (auto entry = strangers.cbegin(); entry != strangers.cend(); ++entry)
            QCOMPARE(after.value(entry.key()), entry.value());
    }

    // Without a trash nothing goes: the files are never deleted outright, nor moved anywhere
    // else.
    void withoutATrashEverythingStays()
    {
        QVERIFY(QDir().mkpath(QFileInfo(trash()).path()));
        writeFile(trash(), "a file where the trash would be");
        const QMap<QString, QByteArray> before = snapshot(folder);
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.path()));

        const QStringList moved = PictureCleanup::moveOldDaysToTrash(folder, 31, today, {});

        QVERIFY(QDir::setCurrent(working));
        QCOMPARE(moved, QStringList());
        QCOMPARE(snapshot(folder), before);
        QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/files")));
    }

    // A new account may have no data folder yet: the trash is made in it.
    void makesTheTrashWhereThereIsNone()
    {
        const QString dataHome = QFileInfo(trash()).path();
        QVERIFY(QDir(dataHome).removeRecursively());

        QVERIFY(!PictureCleanup::moveOldDaysToTrash(folder, 366, today,
                                                    {dayText(shownAge), dayText(rememberedAge)})
                     .isEmpty());

        QCOMPARE(listed(trash() + QStringLiteral("/files")),
                 (QStringList{baseName(800, QStringLiteral("US")) + QStringLiteral(".jpg"),
                              baseName(800, QStringLiteral("US")) + QStringLiteral(".json"),
                              baseName(367, QStringLiteral("GB")) + QStringLiteral(".jpg"),
                              baseName(367, QStringLiteral("GB")) + QStringLiteral(".json")}));
    }

    void aFolderThatIsNotThereLosesNothing()
    {
        QVERIFY(
            PictureCleanup::moveOldDaysToTrash(folder + QStringLiteral("/not-there"), 31, today, {})
                .isEmpty());
        QVERIFY(!QFileInfo::exists(trash() + QStringLiteral("/files")));
    }
};

LUMIVALE_TEST_MAIN(PictureCleanupTest)
#include "tst_picturecleanup.moc"
