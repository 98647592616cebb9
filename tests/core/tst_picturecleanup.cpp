// Keeping the storage folder to an age: a real folder holding our days and the user's own
// files, and the freedesktop trash of a private XDG_DATA_HOME. Then trashes that cannot take
// the files (folders that cannot be written, of another user, on another file system) and
// folders of 10,000 files, each cleanup run in a child process of its own that must return
// within its bounds; run as root, the child runs as a user of its own (setpriv), since root
// may write wherever permission bits say no.
#include "PictureCleanup.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

using namespace std::chrono_literals;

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

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// How far a call may overrun its time: the bound is looked at between days, and one day's
// move on a loaded machine in the sanitizer build may take a while.
constexpr qint64 overrunAllowed = 500;
// A call that has not returned by then loops.
constexpr int callDeadline = 20000;

// The trash a row starts with.
enum class TrashSetup {
    Usable,
    InfoReadOnly,
    FilesReadOnly,
    FolderReadOnly,   // the trash folder itself, without files/ and info/
    OtherUsersClosed, // the trash and its folders of another user, closed to ours
    OtherUsersOpen,   // the same, open to all
};
enum class Where { SameFileSystem, PicturesOnTmpfs, DataOnTmpfs };
// What may end in the trash: nothing, every old day, or every old day or nothing (where the
// machine decides whether the pictures' file system has a trash we may make).
enum class Expect { Nothing, Everything, EverythingOrNothing };

// What one cleanup call in the child said.
struct CallOutcome
{
    int moved = 0;
    bool workLeft = false;
    qint64 elapsed = 0;
};

// The child's side: one call, its outcome as a JSON line.
int runCleanupChild(int argc, char *argv[])
{
    if (argc != 7)
        return 2;
    QElapsedTimer clock;
    clock.start();
    const PictureCleanup::Outcome outcome = PictureCleanup::moveOldDaysToTrash(
        QFile::decodeName(argv[2]), std::atoi(argv[3]),
        QDate::fromString(QString::fromLatin1(argv[4]), Qt::ISODate), {},
        {std::atoi(argv[5]), std::chrono::milliseconds(std::atoll(argv[6]))});
    const qint64 elapsed = clock.elapsed();
    const QByteArray line =
        QJsonDocument(QJsonObject{{QStringLiteral("moved"), int(outcome.moved.size())},
                                  {QStringLiteral("workLeft"), outcome.workLeft},
                                  {QStringLiteral("elapsed"), elapsed}})
            .toJson(QJsonDocument::Compact);
    std::printf("%s\n", line.constData());
    return 0;
}

// A user id that no account and no trash on the machine's shared file systems has: the
// child's, whose trashes outside the test's folders are the test's to remove.
uid_t unusedUser()
{
    for (uid_t user = 62000; user < 63000; ++user) {
        bool used = ::getpwuid(user) != nullptr;
        for (const char *top : {"/dev/shm", "/tmp", "/"})
            used =
                used ||
                QFileInfo::exists(
                    QDir(QString::fromLatin1(top)).filePath(QStringLiteral(".Trash-%1").arg(user)));
        if (!used)
            return user;
    }
    return 0;
}

bool changeOwner(const QString &path, uid_t user)
{
    return ::lchown(QFile::encodeName(path).constData(), user, user) == 0;
}

bool changeOwnerOfAll(const QString &folder, uid_t user)
{
    bool all = changeOwner(folder, user);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all = changeOwner(it.next(), user) && all;
    return all;
}

// The files a trash folder holds, by the path each came from, with what they hold. A file
// without its info file, or an info file without its file, is a file lost.
QMap<QString, QByteArray> trashed(const QString &trashFolder, const QString &topFolder,
                                  QStringList *lost)
{
    QMap<QString, QByteArray> found;
    const QDir files(trashFolder + QStringLiteral("/files"));
    const QDir info(trashFolder + QStringLiteral("/info"));
    for (const QString &name : files.entryList(QDir::Files | QDir::Hidden)) {
        QFile note(info.filePath(name + QStringLiteral(".trashinfo")));
        QString original;
        if (note.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : note.readAll().split('\n')) {
                if (line.startsWith("Path="))
                    original = QUrl::fromPercentEncoding(line.mid(5));
            }
        }
        if (original.isEmpty()) {
            lost->append(files.filePath(name));
            continue;
        }
        if (!original.startsWith(u'/'))
            original = QDir(topFolder).filePath(original);
        found.insert(QDir::cleanPath(original), hashOf(files.filePath(name)));
    }
    for (const QString &name : info.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.endsWith(QStringLiteral(".trashinfo")) ||
            !files.exists(name.chopped(int(qstrlen(".trashinfo")))))
            lost->append(info.filePath(name));
    }
    return found;
}

} // namespace

class PictureCleanupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString folder;
    QMap<QString, QByteArray> strangers;
    // As root: the user the child runs as, and the copy of this program it runs.
    uid_t runAs = 0;
    QTemporaryDir programs;
    QString program;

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
        // Named as ours but no day of the store: a picture without its info file (the user's
        // own photo in a shared folder), an info file alone, and a picture whose info file is
        // a link.
        writeFile(folder + u'/' + dayText(1001) + QStringLiteral(".jpg"), "a photo of that day");
        writeFile(folder + u'/' + dayText(1002) + QStringLiteral("_US.json"), "{}");
        writeFile(folder + u'/' + dayText(1003) + QStringLiteral("_GB.jpg"), "another photo");
        QVERIFY(QFile::link(root.path() + QStringLiteral("/photo.jpg"),
                            folder + u'/' + dayText(1003) + QStringLiteral("_GB.json")));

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

    void initTestCase()
    {
        runAs = ::geteuid() == 0 ? unusedUser() : 0;
        if (runAs == 0)
            return;
        // A copy the child's user may run, wherever the build lies.
        QVERIFY(programs.isValid());
        QVERIFY(QFile::setPermissions(programs.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther));
        program = programs.filePath(QStringLiteral("cleanup-child"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty());
    }

    void hostileTrashLosesNothing_data()
    {
        QTest::addColumn<TrashSetup>("setup");
        QTest::addColumn<Where>("where");
        QTest::addColumn<int>("oldDays");
        QTest::addColumn<int>("fileLimit");
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<Expect>("expect");
        const PictureCleanup::Limits defaults;
        const int files = defaults.files;
        const int time = int(defaults.time.count());
        QTest::newRow("a usable trash") << TrashSetup::Usable << Where::SameFileSystem << 20
                                        << files << time << Expect::Everything;
        QTest::newRow("info/ read-only") << TrashSetup::InfoReadOnly << Where::SameFileSystem << 20
                                         << files << time << Expect::Nothing;
        QTest::newRow("files/ read-only") << TrashSetup::FilesReadOnly << Where::SameFileSystem
                                          << 20 << files << time << Expect::Nothing;
        QTest::newRow("the trash folder read-only")
            << TrashSetup::FolderReadOnly << Where::SameFileSystem << 20 << files << time
            << Expect::Nothing;
        QTest::newRow("another user's trash")
            << TrashSetup::OtherUsersClosed << Where::SameFileSystem << 20 << files << time
            << Expect::Nothing;
        QTest::newRow("another user's trash, open to all")
            << TrashSetup::OtherUsersOpen << Where::SameFileSystem << 20 << files << time
            << Expect::Nothing;
        // The pictures' own file system has its trash, .Trash-$uid at its top.
        QTest::newRow("pictures on tmpfs, data on disk")
            << TrashSetup::Usable << Where::PicturesOnTmpfs << 20 << files << time
            << Expect::Everything;
        QTest::newRow("data on tmpfs, pictures on disk")
            << TrashSetup::Usable << Where::DataOnTmpfs << 20 << files << time
            << Expect::EverythingOrNothing;
        QTest::newRow("10,000 files, bounded by files")
            << TrashSetup::Usable << Where::SameFileSystem << 5000 << 1000 << 60000
            << Expect::Everything;
        QTest::newRow("10,000 files, bounded by time")
            << TrashSetup::Usable << Where::SameFileSystem << 5000 << 100000 << 100
            << Expect::Everything;
        QTest::newRow("10,000 files, info/ read-only")
            << TrashSetup::InfoReadOnly << Where::SameFileSystem << 5000 << files << time
            << Expect::Nothing;
    }

    // Every file is still in its place or in a trash with the note that puts it back, every
    // call returned within its bounds, and the calls carried on until nothing was left.
    void hostileTrashLosesNothing()
    {
        QFETCH(TrashSetup, setup);
        QFETCH(Where, where);
        QFETCH(int, oldDays);
        QFETCH(int, fileLimit);
        QFETCH(int, timeLimit);
        QFETCH(Expect, expect);
        const bool otherUser =
            setup == TrashSetup::OtherUsersClosed || setup == TrashSetup::OtherUsersOpen;
        if (runAs == 0 && (otherUser || where != Where::SameFileSystem))
            QSKIP("needs root, to give the cleanup a user and trashes of its own");

        QTemporaryDir scene;
        QVERIFY(scene.isValid());
        const auto openToAll = [](const QString &path) {
            return ::chmod(QFile::encodeName(path).constData(), 0755) == 0;
        };
        QVERIFY(openToAll(scene.path()));
        // Another file system: the machine's tmpfs for shared memory.
        std::optional<QTemporaryDir> shared;
        if (where != Where::SameFileSystem) {
            shared.emplace(QStringLiteral("/dev/shm/tst_picturecleanup-XXXXXX"));
            if (!shared->isValid())
                QSKIP("no /dev/shm to put a folder on another file system");
            QVERIFY(openToAll(shared->path()));
        }
        const QString picturesHome =
            (where == Where::PicturesOnTmpfs ? shared->path() : scene.path()) +
            QStringLiteral("/Pictures");
        const QString pictures = picturesHome + QStringLiteral("/Lumivale");
        const QString dataHome =
            (where == Where::DataOnTmpfs ? shared->path() : scene.path()) + QStringLiteral("/data");
        const QString home = scene.path() + QStringLiteral("/home");
        const QString working = scene.path() + QStringLiteral("/working");
        for (const QString &path : {pictures, dataHome, home, working})
            QVERIFY(QDir().mkpath(path));

        // Old days, and what must stay: a recent day, a lone picture, the user's photo.
        QStringList oldFiles;
        for (int n = 0; n < oldDays; ++n) {
            const QString base = today.addDays(-400 - n).toString(u"yyyy-MM-dd");
            for (const QString &extension : {QStringLiteral(".jpg"), QStringLiteral(".json")}) {
                oldFiles.append(pictures + u'/' + base + extension);
                writeFile(oldFiles.last(), (base + extension).toUtf8());
            }
        }
        for (const QString &name :
             {dayText(3) + QStringLiteral(".jpg"), dayText(3) + QStringLiteral(".json"),
              dayText(900) + QStringLiteral(".jpg"), QStringLiteral("holiday.jpg")})
            writeFile(pictures + u'/' + name, name.toUtf8());
        QMap<QString, QByteArray> before;
        for (const QString &name : QDir(pictures).entryList(QDir::Files))
            before.insert(pictures + u'/' + name, hashOf(pictures + u'/' + name));

        const QString trash = dataHome + QStringLiteral("/Trash");
        if (setup != TrashSetup::Usable) {
            QVERIFY(QDir().mkpath(trash + QStringLiteral("/files")));
            QVERIFY(QDir().mkpath(trash + QStringLiteral("/info")));
        }
        const uid_t user = runAs == 0 ? ::geteuid() : runAs;
        if (runAs != 0) {
            QVERIFY(changeOwnerOfAll(picturesHome, user));
            QVERIFY(changeOwnerOfAll(dataHome, user));
            QVERIFY(changeOwnerOfAll(home, user));
            QVERIFY(changeOwnerOfAll(working, user));
        }
        const auto mode = [](const QString &path, mode_t bits) {
            return ::chmod(QFile::encodeName(path).constData(), bits) == 0;
        };
        switch (setup) {
        case TrashSetup::Usable:
            break;
        case TrashSetup::InfoReadOnly:
            QVERIFY(mode(trash + QStringLiteral("/info"), 0500));
            break;
        case TrashSetup::FilesReadOnly:
            QVERIFY(mode(trash + QStringLiteral("/files"), 0500));
            break;
        case TrashSetup::FolderReadOnly:
            QVERIFY(QDir(trash).removeRecursively());
            QVERIFY(QDir().mkpath(trash));
            QVERIFY(changeOwner(trash, user));
            QVERIFY(mode(trash, 0500));
            break;
        case TrashSetup::OtherUsersClosed:
        case TrashSetup::OtherUsersOpen:
            for (const QString &path :
                 {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
                QVERIFY(changeOwner(path, user + 1));
                QVERIFY(mode(path, setup == TrashSetup::OtherUsersOpen ? 0777 : 0755));
            }
            break;
        }

        // The trashes the pictures may go to: the home trash, and their file system's own.
        const QString top = QStorageInfo(pictures).rootPath();
        const QStringList topTrashes{QDir(top).filePath(QStringLiteral(".Trash-%1").arg(user)),
                                     QDir(top).filePath(QStringLiteral(".Trash/%1").arg(user))};
        // The child's user is new: a trash of its in a shared place is this test's.
        const auto removeTopTrashes = [&] {
            if (runAs != 0)
                QDir(topTrashes.first()).removeRecursively();
        };
        if (runAs != 0)
            QVERIFY2(!QFileInfo::exists(topTrashes.first()), qPrintable(topTrashes.first()));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        environment.insert(QStringLiteral("HOME"), home);
        const QStringList arguments{QStringLiteral("--cleanup-child"),
                                    pictures,
                                    QStringLiteral("31"),
                                    today.toString(Qt::ISODate),
                                    QString::number(fileLimit),
                                    QString::number(timeLimit)};
        QList<CallOutcome> calls;
        // Each call moves at least one day, and more than 50 files unless its bound is lower.
        const int callsAllowed = 2 * oldDays / std::min(fileLimit, 50) + 5;
        do {
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setWorkingDirectory(working);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            if (runAs != 0)
                child.start(
                    QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=%1").arg(runAs),
                                QStringLiteral("--regid=%1").arg(runAs),
                                QStringLiteral("--clear-groups"), QStringLiteral("--inh-caps=-all"),
                                QStringLiteral("--bounding-set=-all"),
                                QStringLiteral("--no-new-privs"), QStringLiteral("--"), program} +
                        arguments);
            else
                child.start(QCoreApplication::applicationFilePath(), arguments);
            if (!child.waitForFinished(callDeadline)) {
                child.kill();
                child.waitForFinished();
                removeTopTrashes();
                QFAIL(qPrintable(QStringLiteral("call %1 did not return within %2 ms")
                                     .arg(calls.size() + 1)
                                     .arg(callDeadline)));
            }
            const QJsonObject said =
                QJsonDocument::fromJson(child.readAllStandardOutput()).object();
            QVERIFY2(child.exitCode() == 0 && !said.isEmpty(), "the child failed");
            calls.append({said.value(u"moved").toInt(), said.value(u"workLeft").toBool(),
                          qint64(said.value(u"elapsed").toDouble())});
        } while (calls.last().workLeft && calls.size() < callsAllowed);

        // What went where, before anything is checked (a failure leaves no trash behind).
        QStringList lost;
        QMap<QString, QByteArray> inTrash = trashed(trash, {}, &lost);
        for (const QString &topTrash : topTrashes)
            inTrash.insert(trashed(topTrash, top, &lost));
        const QStringList workingFolder =
            QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        removeTopTrashes();

        QStringList summary;
        int moved = 0;
        for (const CallOutcome &call : std::as_const(calls)) {
            summary.append(QStringLiteral("%1 in %2 ms").arg(call.moved).arg(call.elapsed));
            moved += call.moved;
        }
        qInfo("%s: %lld calls: %s", QTest::currentDataTag(), qlonglong(calls.size()),
              qPrintable(summary.join(QStringLiteral(", "))));

        QVERIFY2(!calls.last().workLeft, "the calls did not come to an end");
        for (const CallOutcome &call : std::as_const(calls)) {
            QVERIFY(call.moved <= std::max(fileLimit, 2));
            QVERIFY2(call.elapsed <= timeLimit + overrunAllowed,
                     qPrintable(QStringLiteral("%1 ms").arg(call.elapsed)));
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u' ')));
        QVERIFY2(workingFolder.isEmpty(), qPrintable(workingFolder.join(u' ')));
        int gone = 0;
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            if (QFileInfo::exists(file.key())) {
                QCOMPARE(hashOf(file.key()), file.value());
                continue;
            }
            ++gone;
            QVERIFY2(oldFiles.contains(file.key()), qPrintable(file.key()));
            QVERIFY2(inTrash.value(file.key()) == file.value(), qPrintable(file.key()));
        }
        QCOMPARE(inTrash.size(), gone);
        QCOMPARE(moved, gone);
        const bool everything = gone == oldFiles.size();
        switch (expect) {
        case Expect::Nothing:
            QCOMPARE(gone, 0);
            QCOMPARE(calls.size(), 1);
            break;
        case Expect::Everything:
            QVERIFY2(everything,
                     qPrintable(QStringLiteral("%1 of %2").arg(gone).arg(oldFiles.size())));
            break;
        case Expect::EverythingOrNothing:
            QVERIFY(everything || gone == 0);
            break;
        }
    }

    void aFolderThatIsNotThereLosesNothing()
    {
        QVERIFY(
            PictureCleanup::moveOldDaysToTrash(folder + QStringLiteral("/not-there"), 31, today, {})
                .isEmpty());
        QVERIFY(!QFileInfo::exists(trash() + QStringLiteral("/files")));
    }
};

// As the test, or as the child that runs one cleanup call ("--cleanup-child FOLDER KEEP-DAYS
// TODAY FILES MILLISECONDS").
int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--cleanup-child") == 0)
        return runCleanupChild(argc, argv);
    TestEnvironment environment;
    QCoreApplication app(argc, argv);
    PictureCleanupTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picturecleanup.moc"
