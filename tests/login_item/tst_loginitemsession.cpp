#include "Bundle.h"
#include "TestMain.h"
#include "XdgAutostartLoginItems.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString bundleDir = QStringLiteral(LUMIVALE_BUNDLE_DIR);

// Functions, not constants: Bundle's own constants may not exist yet while ours are made.
QString mainExecutable()
{
    return Bundle::executablePath(bundleDir, QStringLiteral("Lumivale"));
}

QString helperExecutable()
{
    return Bundle::loginItemExecutablePath(bundleDir);
}

// Process names as the kernel keeps them (15 characters at most).
const QByteArray mainProcessName = "Lumivale";
const QByteArray helperProcessName = QByteArray("LumivaleLoginItem").left(15);

struct ProcessEntry
{
    pid_t pid = 0;
    QByteArray name;
    char state = '?';
};

// Our child processes, those this test started and those it adopted: as a child subreaper the
// test becomes the parent of every detached program started below it, running or ended.
QList<ProcessEntry> childProcesses()
{
    QList<ProcessEntry> result;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile statFile(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!statFile.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...", the name possibly holding spaces and parentheses.
        const QByteArray stat = statFile.readAll();
        const qsizetype open = stat.indexOf('(');
        const qsizetype close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 2 || fields.at(1).toInt() != ::getpid())
            continue;
        result.append({pid, stat.mid(open + 1, close - open - 1), fields.at(0).at(0)});
    }
    return result;
}

QByteArray describe(const QList<ProcessEntry> &processes)
{
    QByteArray text;
    for (const ProcessEntry &process : processes) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process.pid));
        const QByteArray command =
            commandLine.open(QIODevice::ReadOnly) ? commandLine.readAll().replace('\0', ' ') : "";
        text += QByteArray::number(process.pid) + ' ' + process.name + ' ' + process.state + ' ' +
                command + "; ";
    }
    return text;
}

QList<pid_t> childrenNamed(const QByteArray &name)
{
    QList<pid_t> pids;
    for (const ProcessEntry &child : childProcesses()) {
        if (child.name == name)
            pids.append(child.pid);
    }
    return pids;
}

// The exit status of child `pid` once it has ended; -1 while it runs.
int reaped(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Ends child `pid`: politely, then for sure.
void endChild(pid_t pid)
{
    ::kill(pid, SIGTERM);
    for (int tries = 0; tries < 100; ++tries) {
        if (reaped(pid) >= 0)
            return;
        QTest::qWait(50);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

pid_t nameOwnerPid(const QString &name)
{
    const QDBusReply<uint> reply = QDBusConnection::sessionBus().interface()->servicePid(name);
    return reply.isValid() ? pid_t(reply.value()) : 0;
}

// The exit status of `program`, -1 when it did not end normally. Its output goes where ours
// goes: the programs it starts inherit the channels, and a pipe that closes under them would
// end them at their next message.
int runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Copies the helper to `executable`, making its folders.
bool placeHelper(const QString &executable)
{
    return QDir().mkpath(QFileInfo(executable).absolutePath()) &&
           QFile::copy(helperExecutable(), executable);
}

} // namespace

// The helper as the desktop starts it at login, on the private session bus of the harness
// (kind "bus"), with the real main application.
class TestLoginItemSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void loginStartsTheApplicationOnce();
    void helperQuitsWhateverTheLaunchGives_data();
    void helperQuitsWhateverTheLaunchGives();

private:
    // Runs the login item's entry the way the desktop does at login and waits for the helper
    // to end. The helper's exit status, -1 when it never ran or did not end.
    int logIn();
};

void TestLoginItemSession::initTestCase()
{
    if (!TestEnvironment::inPreparedSession())
        QSKIP("needs the private session bus of tests/desktop/harness/run-session bus");
    if (!QFileInfo(helperExecutable()).isExecutable() ||
        !QFileInfo(mainExecutable()).isExecutable())
        QSKIP("the bundle is not built");
    for (const char *tool : {"gio", "desktop-file-validate"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("gio or desktop-file-validate is missing (scripts/install-deps)");
    }
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
    // The application must not reach the real archive: nothing listens on the discard port.
    qputenv("LUMIVALE_ARCHIVE_ORIGIN", "http://127.0.0.1:9");
    qputenv("LUMIVALE_PICTURE_ORIGIN", "http://127.0.0.1:9");
    QVERIFY(nameOwnerPid(Bundle::bundleIdentifier()) == 0);
}

void TestLoginItemSession::cleanup()
{
    if (const pid_t owner = nameOwnerPid(Bundle::bundleIdentifier()))
        endChild(owner);
    for (const ProcessEntry &child : childProcesses())
        endChild(child.pid);
    QFile::remove(XdgAutostartLoginItems::entryPath(Bundle::loginItemIdentifier()));
}

int TestLoginItemSession::logIn()
{
    const int launched = runTool(
        QStringLiteral("gio"), {QStringLiteral("launch"),
                                XdgAutostartLoginItems::entryPath(Bundle::loginItemIdentifier())});
    if (launched != 0)
        return -1;
    // gio has ended, so the helper it started is ours now, running or ended.
    const QList<pid_t> helpers = childrenNamed(helperProcessName);
    if (helpers.size() != 1) {
        qWarning() << "helpers found:" << helpers;
        return -1;
    }
    int status = -1;
    for (int tries = 0; tries < 600 && status < 0; ++tries) {
        status = reaped(helpers.first());
        if (status < 0)
            QTest::qWait(50);
    }
    return status;
}

void TestLoginItemSession::loginStartsTheApplicationOnce()
{
    // What the General pane does when launch at login is switched on.
    XdgAutostartLoginItems items(Bundle::loginItemExecutablePath(bundleDir));
    QVERIFY(items.setLoginItemEnabled(Bundle::loginItemIdentifier(), true));
    const QString entry = XdgAutostartLoginItems::entryPath(Bundle::loginItemIdentifier());
    QCOMPARE(runTool(QStringLiteral("desktop-file-validate"), {entry}), 0);

    // First login: the helper starts the application and ends; the application takes its name.
    QCOMPARE(logIn(), 0);
    const QList<pid_t> started = childrenNamed(mainProcessName);
    QVERIFY2(started.size() == 1, describe(childProcesses()).constData());
    QTRY_COMPARE_WITH_TIMEOUT(nameOwnerPid(Bundle::bundleIdentifier()), started.first(), 60000);
    QVERIFY(childrenNamed(helperProcessName).isEmpty());

    // Second login with the application running: the helper launches nothing. A second
    // instance, even one that ended at once, would be our child by the time the helper ended.
    QCOMPARE(logIn(), 0);
    QVERIFY2(childrenNamed(mainProcessName) == started, describe(childProcesses()).constData());
    QCOMPARE(nameOwnerPid(Bundle::bundleIdentifier()), started.first());
}

void TestLoginItemSession::helperQuitsWhateverTheLaunchGives_data()
{
    QTest::addColumn<QString>("helperPlace");
    QTest::addColumn<QString>("mainPlace");
    QTest::addColumn<QByteArray>("mainContent");
    QTest::addColumn<bool>("launched");

    const QString helperInBundle = QStringLiteral(
        "%1/Contents/Library/LoginItems/LumivaleLoginItem.app/Contents/bin/LumivaleLoginItem");
    const QByteArray script = "#!/bin/sh\nprintf '%s' \"$0\" > \"$LUMIVALE_TEST_MARKER\"\n";

    QTest::newRow("nothing at the derived path")
        << helperInBundle.arg(QStringLiteral("Gone.app")) << QString() << QByteArray() << false;
    QTest::newRow("nothing launchable at the derived path")
        << helperInBundle.arg(QStringLiteral("Broken.app"))
        << QStringLiteral("Broken.app/Contents/bin/Broken") << QByteArray("not a program") << false;
    QTest::newRow("not inside a bundle")
        << QStringLiteral("loose/LumivaleLoginItem") << QString() << QByteArray() << false;
    // Whatever lies four levels up is launched, whatever its name.
    QTest::newRow("any bundle four levels up")
        << helperInBundle.arg(QStringLiteral("apps/Other Name.app"))
        << QStringLiteral("apps/Other Name.app/Contents/bin/Other Name") << script << true;
}

// The real helper, copied into other places, run on its own (the application is not running).
void TestLoginItemSession::helperQuitsWhateverTheLaunchGives()
{
    QFETCH(QString, helperPlace);
    QFETCH(QString, mainPlace);
    QFETCH(QByteArray, mainContent);
    QFETCH(bool, launched);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString helper = root.path() + QLatin1Char('/') + helperPlace;
    QVERIFY(placeHelper(helper));
    if (!mainPlace.isEmpty()) {
        const QString main = root.path() + QLatin1Char('/') + mainPlace;
        QVERIFY(QDir().mkpath(QFileInfo(main).absolutePath()));
        QFile file(main);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mainContent);
        file.close();
        if (mainContent.startsWith("#!"))
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QString marker = root.path() + QStringLiteral("/started-as");
    qputenv("LUMIVALE_TEST_MARKER", QFile::encodeName(marker));

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(helper, {});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    if (launched) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 20000);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), root.path() + QLatin1Char('/') + mainPlace);
    } else {
        // Nothing was started: what the helper forked ended without running another program,
        // so it still carries the helper's name.
        const QList<ProcessEntry> left = childProcesses();
        for (const ProcessEntry &child : left)
            QVERIFY2(child.name == helperProcessName, describe(left).constData());
        QVERIFY(!QFileInfo::exists(marker));
    }
}

LUMIVALE_TEST_MAIN(TestLoginItemSession)
#include "tst_loginitemsession.moc"
