// Favourite and hidden days in a real marks file under a private XDG_DATA_HOME: kept by day and
// region, left alone by a reset and a change of folder, written by replacing the file whole,
// and a file that cannot be read kept aside rather than emptied.
#include "DayMarks.h"
#include "SharedPreferences.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using Key = SharedPreferences::Key;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject documentOf(const QString &path)
{
    return QJsonDocument::fromJson(contentOf(path)).object();
}

ino_t inodeOf(const QString &path)
{
    struct stat status
    {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class DayMarksTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString folder;
    QString path;

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        folder = root.path() + QStringLiteral("/marks");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        path = folder + QStringLiteral("/marks.json");
        SharedPreferences::removeAllPreferences();
    }

    void marksAreKeptByDayAndRegion()
    {
        {
            DayMarks marks(path);
            QSignalSpy changed(&marks, &DayMarks::changed);
            QVERIFY(!QFileInfo::exists(path)); // made on the first mark only

            marks.setFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US"), true);
            marks.setFavourite(QStringLiteral("2026-12-24"), QStringLiteral("US"), true);
            marks.setFavourite(QStringLiteral("2024-02-29"), QString(), true);
            marks.setHidden(QStringLiteral("2026-12-24"), QStringLiteral("JP"), true);
            // Marking again, or unmarking what is not marked, changes nothing.
            marks.setFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US"), true);
            marks.setHidden(QStringLiteral("2026-12-23"), QStringLiteral("JP"), false);
            QCOMPARE(changed.count(), 4);
            QCOMPARE(changed.last(),
                     (QVariantList{QStringLiteral("2026-12-24"), QStringLiteral("JP")}));

            marks.setFavourite(QStringLiteral("2026-12-24"), QStringLiteral("US"), false);
            QCOMPARE(changed.count(), 5);
        }

        DayMarks again(path);
        QVERIFY(again.isFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US")));
        QVERIFY(!again.isFavourite(QStringLiteral("2026-12-24"), QStringLiteral("US")));
        QVERIFY(!again.isFavourite(QStringLiteral("2026-12-25"), QString()));
        QVERIFY(!again.isFavourite(QStringLiteral("2026-12-25"), QStringLiteral("JP")));
        QVERIFY(again.isHidden(QStringLiteral("2026-12-24"), QStringLiteral("JP")));
        QVERIFY(!again.isHidden(QStringLiteral("2026-12-24"), QStringLiteral("US")));
        QCOMPARE(again.favourites(QStringLiteral("US")), QStringList{QStringLiteral("2026-12-25")});
        QCOMPARE(again.favourites(QString()), QStringList{QStringLiteral("2024-02-29")});
        QCOMPARE(again.hiddenDays(QStringLiteral("JP")), QStringList{QStringLiteral("2026-12-24")});
        QCOMPARE(again.hiddenDays(QStringLiteral("US")), QStringList{});
        // In the file by the store's base names of the days.
        QCOMPARE(documentOf(path).value(QStringLiteral("favourites")).toArray(),
                 (QJsonArray{QStringLiteral("2026-12-25_US"), QStringLiteral("2024-02-29")}));
        QVERIFY(again.keptAsideFile().isEmpty());
    }

    void marksSurviveResetAndAFolderChange()
    {
        const QString pictures = root.path() + QStringLiteral("/Pictures/Lumivale");
        SharedPreferences::setString(Key::downloadedImagesStoragePath, pictures);
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("US"));
        {
            // In the user's data folder, outside the pictures, by default.
            DayMarks marks;
            QCOMPARE(marks.filePath(),
                     QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Lumivale/marks.json"));
            marks.setFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US"), true);
            marks.setHidden(QStringLiteral("2026-12-26"), QStringLiteral("US"), true);
            QVERIFY(!QFileInfo::exists(pictures));
        }
        const QByteArray written = contentOf(DayMarks::defaultFilePath());
        QVERIFY(!written.isEmpty());

        SharedPreferences::removeAllPreferences();
        SharedPreferences::setString(Key::downloadedImagesStoragePath,
                                     root.path() + QStringLiteral("/Elsewhere"));
        SharedPreferences::setString(Key::currentSelectedBingRegion, QStringLiteral("US"));

        QCOMPARE(contentOf(DayMarks::defaultFilePath()), written);
        DayMarks after;
        QVERIFY(after.isFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US")));
        QVERIFY(after.isHidden(QStringLiteral("2026-12-26"), QStringLiteral("US")));
        QFile::remove(DayMarks::defaultFilePath());
    }

    void daysThatNameNoFileAreRefused_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("region");

        QTest::newRow("no such day") << QStringLiteral("2026-02-30") << QStringLiteral("US");
        QTest::newRow("one digit") << QStringLiteral("2026-2-05") << QStringLiteral("US");
        QTest::newRow("no date") << QString() << QStringLiteral("US");
        QTest::newRow("a path as date") << QStringLiteral("../../etc") << QString();
        QTest::newRow("a date and more") << QStringLiteral("2026-12-25/x") << QString();
        QTest::newRow("a region with a slash")
            << QStringLiteral("2026-12-25") << QStringLiteral("../x");
        QTest::newRow("a region with a backslash")
            << QStringLiteral("2026-12-25") << QStringLiteral("a\\b");
        QTest::newRow("a region of dots") << QStringLiteral("2026-12-25") << QStringLiteral("..");
        QTest::newRow("a region with a line feed")
            << QStringLiteral("2026-12-25") << QStringLiteral("US\n");
        QTest::newRow("a region with NUL")
            << QStringLiteral("2026-12-25") << QString(QStringLiteral("US") + QChar(0));
    }

    void daysThatNameNoFileAreRefused()
    {
        QFETCH(QString, date);
        QFETCH(QString, region);

        DayMarks marks(path);
        QSignalSpy changed(&marks, &DayMarks::changed);
        marks.setFavourite(date, region, true);
        marks.setHidden(date, region, true);

        QCOMPARE(changed.count(), 0);
        QVERIFY(!marks.isFavourite(date, region));
        QVERIFY(!marks.isHidden(date, region));
        QVERIFY(!QFileInfo::exists(path));
    }

    void aDamagedFileIsKeptAsideAndToldOnce_data()
    {
        QTest::addColumn<QString>("kind");

        QTest::newRow("garbage") << QStringLiteral("garbage");
        QTest::newRow("truncated JSON") << QStringLiteral("truncated");
        QTest::newRow("empty file") << QStringLiteral("empty");
        QTest::newRow("a list, not an object") << QStringLiteral("list");
        QTest::newRow("favourites not a list") << QStringLiteral("favourites text");
        QTest::newRow("hidden holds numbers") << QStringLiteral("hidden numbers");
        QTest::newRow("a folder at its place") << QStringLiteral("folder");
        QTest::newRow("a pipe at its place") << QStringLiteral("pipe");
        QTest::newRow("reading fails") << QStringLiteral("read error");
        QTest::newRow("no read permission") << QStringLiteral("unreadable");
        QTest::newRow("too large") << QStringLiteral("huge");
    }

    void aDamagedFileIsKeptAsideAndToldOnce()
    {
        QFETCH(QString, kind);
        QByteArray bytes;
        if (kind == u"garbage")
            bytes = QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 17);
        else if (kind == u"truncated")
            bytes = "{\"favourites\": [\"2026-12-25_US\", \"2026-12-2";
        else if (kind == u"list")
            bytes = "[\"2026-12-25_US\"]";
        else if (kind == u"favourites text")
            bytes = "{\"favourites\": \"2026-12-25_US\", \"hidden\": []}";
        else if (kind == u"hidden numbers")
            bytes = "{\"favourites\": [\"2026-12-25_US\"], \"hidden\": [20261225]}";
        else if (kind == u"huge")
            bytes = "{\"favourites\": [" + QByteArray(5 * 1024 * 1024, ' ') + "]}";

        if (kind == u"folder") {
            writeFile(path + QStringLiteral("/inside.txt"), "the user's");
        } else if (kind == u"pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"read error") {
            // Reading this file fails with an I/O error, for root too.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        } else if (kind == u"unreadable") {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            writeFile(path, "{\"favourites\": [\"2026-12-25_US\"]}");
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        } else {
            writeFile(path, bytes);
        }
        const QStringList before = entriesOf(folder);

        DayMarks marks(path);
        QSignalSpy keptAside(&marks, &DayMarks::damagedFileKeptAside);
        QVERIFY(!marks.isFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US")));
        const QString aside = marks.keptAsideFile();
        QVERIFY(!aside.isEmpty());
        QCOMPARE(QFileInfo(aside).path(), folder);
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        QVERIFY(keptAside.wait(1000));

        // Kept as it was.
        if (kind == u"folder") {
            QCOMPARE(contentOf(aside + QStringLiteral("/inside.txt")), QByteArray("the user's"));
        } else if (kind == u"pipe") {
            QVERIFY(QFileInfo(aside).exists() && !QFileInfo(aside).isFile());
        } else if (kind == u"read error") {
            QCOMPARE(QFileInfo(aside).symLinkTarget(), QStringLiteral("/proc/self/mem"));
        } else if (kind == u"unreadable") {
            QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QCOMPARE(contentOf(aside), QByteArray("{\"favourites\": [\"2026-12-25_US\"]}"));
        } else {
            QCOMPARE(contentOf(aside), bytes);
        }

        // A new mark makes a new file; the one kept aside stays.
        marks.setFavourite(QStringLiteral("2026-12-27"), QStringLiteral("US"), true);
        QVERIFY(DayMarks(path).isFavourite(QStringLiteral("2026-12-27"), QStringLiteral("US")));
        QCOMPARE(entriesOf(folder).size(), before.size() + 1);
        QTest::qWait(50);
        QCOMPARE(keptAside.count(), 1);
        QCOMPARE(keptAside.first(), QVariantList{aside});

        // Read well the next time: nothing more is kept aside.
        DayMarks next(path);
        QVERIFY(next.keptAsideFile().isEmpty());
    }

    void aSecondDamageIsKeptBesideTheFirst()
    {
        writeFile(path, "first");
        const QString first = DayMarks(path).keptAsideFile();
        writeFile(path, "second");
        const QString second = DayMarks(path).keptAsideFile();

        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
        QCOMPARE(contentOf(first), QByteArray("first"));
        QCOMPARE(contentOf(second), QByteArray("second"));
    }

    void aFileThatCannotBeKeptAsideIsNeverWritten()
    {
        if (geteuid() == 0)
            QSKIP("root renames in every folder");
        writeFile(path, "not marks");
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        DayMarks marks(path);
        QSignalSpy saveFailed(&marks, &DayMarks::saveFailed);
        marks.setFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US"), true);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);

        QVERIFY(marks.keptAsideFile().isEmpty());
        QCOMPARE(saveFailed.count(), 1);
        // The mark holds for this run; the file is as it was.
        QVERIFY(marks.isFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US")));
        QCOMPARE(contentOf(path), QByteArray("not marks"));
    }

    void membersOfALaterVersionAreWrittenBack()
    {
        const QJsonObject later{
            {QStringLiteral("version"), 3},
            {QStringLiteral("favourites"),
             QJsonArray{QStringLiteral("2026-12-25_US"), QStringLiteral("2026-W52-US")}},
            {QStringLiteral("hidden"), QJsonArray{}},
            {QStringLiteral("notes"),
             QJsonObject{{QStringLiteral("2026-12-25_US"), QStringLiteral("snow")}}},
        };
        writeFile(path, QJsonDocument(later).toJson());

        DayMarks marks(path);
        QVERIFY(marks.keptAsideFile().isEmpty());
        QVERIFY(marks.isFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US")));
        QCOMPARE(marks.favourites(QStringLiteral("US")), QStringList{QStringLiteral("2026-12-25")});
        marks.setHidden(QStringLiteral("2026-12-26"), QStringLiteral("US"), true);

        QJsonObject expected = later;
        expected.insert(QStringLiteral("hidden"), QJsonArray{QStringLiteral("2026-12-26_US")});
        QCOMPARE(documentOf(path), expected);
    }

    void eachChangeReplacesTheFileWhole()
    {
        DayMarks marks(path);
        marks.setFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US"), true);
        const QByteArray first = contentOf(path);
        const ino_t firstFile = inodeOf(path);
        // A second name for the file as it is now: a write in place would change it too.
        QVERIFY(::link(QFile::encodeName(path).constData(),
                       QFile::encodeName(folder + QStringLiteral("/before")).constData()) == 0);

        marks.setHidden(QStringLiteral("2026-12-26"), QStringLiteral("US"), true);

        QVERIFY(inodeOf(path) != firstFile);
        QCOMPARE(contentOf(folder + QStringLiteral("/before")), first);
        QVERIFY(DayMarks(path).isHidden(QStringLiteral("2026-12-26"), QStringLiteral("US")));
        // Nothing half-written is left beside it.
        QCOMPARE(entriesOf(folder),
                 (QStringList{QStringLiteral("before"), QStringLiteral("marks.json")}));
    }

    void aWriteThatFailsIsTold()
    {
        // The file's folder cannot be made: a file stands at its place.
        writeFile(folder + QStringLiteral("/taken"), "a file");
        DayMarks marks(folder + QStringLiteral("/taken/marks.json"));
        QSignalSpy saveFailed(&marks, &DayMarks::saveFailed);
        QSignalSpy changed(&marks, &DayMarks::changed);

        marks.setFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US"), true);

        QCOMPARE(saveFailed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(marks.isFavourite(QStringLiteral("2026-12-25"), QStringLiteral("US")));
        QCOMPARE(contentOf(folder + QStringLiteral("/taken")), QByteArray("a file"));
    }
};

LUMIVALE_TEST_MAIN(DayMarksTest)
#include "tst_daymarks.moc"
