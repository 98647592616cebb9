/*
 * Checks that switching a login item on or off writes or removes a desktop entry in the autostart
 * folder below XDG_CONFIG_HOME. The entry is judged by its exact text, by desktop-file-validate,
 * and by letting gio launch it and seeing which path the started program reports. Other tests
 * cover how an old entry is replaced, what removal leaves alone, and a folder that cannot be made.
 * The tests share that one folder on disk; cleanup() deletes it after each, and some of them count
 * on finding it absent.
 */
#include "TestMain.h"
#include "XdgAutostartLoginItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString identifier = QStringLiteral("org.lumivale.LumivaleLoginItem");

// Built from the environment and not by asking XdgAutostartLoginItems, so that comparing
// entryPath() with it proves something.
QString autostartFolder()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart");
}

// A file that is missing or cannot be opened reads as empty; the wait for the marker file relies
// on this.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tells whether a path still leads to the same file, which its content alone cannot show. The
// result is 0 when the path cannot be examined.
ino_t inodeOf(const QString &path)
{
    struct stat status
    {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The defaults stand for failure: a run that gave no usable exit code keeps -1, which no test
// takes for success.
struct ToolResult
{
    int exitCode = -1;
    QByteArray output;
};

ToolResult
runTool(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Both output channels go into one, so a complaint is seen whichever of the two the tool uses.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False after 30 seconds, but also at once when the program could not be started. The second
    // wait lets the killed process end before its QProcess is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // After a crash exitCode() means nothing, so -1 takes its place.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

} // namespace

class TestXdgAutostartLoginItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writesTheEntry();
    void execLine_data();
    void execLine();
    void desktopRunsTheHelperAtItsPath_data();
    void desktopRunsTheHelperAtItsPath();
    void replacesAnEntryAtomically();
    void removesTheEntry();
    void failsWhenTheFolderCannotBeMade();
};

void TestXdgAutostartLoginItems::initTestCase()
{
    // cleanup() deletes the autostart folder with all its content, so it must lie below the
    // temporary folder and not in a user's real settings. An unset variable gives an empty string
    // and fails here too.
    QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::tempPath()));
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        QSKIP("desktop-file-validate is missing (scripts/install-deps)");
}

void TestXdgAutostartLoginItems::cleanup()
{
    // The first call removes a folder, the second the plain file that
    // failsWhenTheFolderCannotBeMade() puts in its place. Whichever does not apply does nothing.
    QDir(autostartFolder()).removeRecursively();
    QFile::remove(autostartFolder());
}

void TestXdgAutostartLoginItems::writesTheEntry()
{
    // The folder is absent at first, so switching on has to make it as well as the entry.
    QVERIFY(!QFileInfo::exists(autostartFolder()));
    const QString helper = QStringLiteral(
        "/usr/lib/lumivale/Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app/"
        "Contents/bin/LumivaleLoginItem");
    XdgAutostartLoginItems items(helper);

    QVERIFY(items.setLoginItemEnabled(identifier, true));

    const QString path = autostartFolder() + QLatin1Char('/') + identifier + ".desktop";
    QCOMPARE(XdgAutostartLoginItems::entryPath(identifier), path);
    QCOMPARE(readAll(path), QByteArray("[Desktop Entry]\n"
                                       "Type=Application\n"
                                       "Name=Lumivale\n"
                                       "Comment=Starts Lumivale at login\n"
                                       "Exec=/usr/lib/lumivale/Lumivale.app/Contents/Library/"
                                       "LoginItems/LumivaleLoginItem.app/Contents/bin/"
                                       "LumivaleLoginItem\n"
                                       "NoDisplay=true\n"
                                       "X-GNOME-Autostart-enabled=true\n"));
    const ToolResult validation = runTool(QStringLiteral("desktop-file-validate"), {path});
    // The validator can print warnings and still exit with 0, so its output has to be empty too.
    QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(), validation.output);
    // Nothing but the entry is left in the folder (no temporary file).
    QCOMPARE(
        QDir(autostartFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{identifier + ".desktop"});
}

void TestXdgAutostartLoginItems::execLine_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("exec");

    // The expected texts are as they stand in the file: quoting first, then the string
    // escapes, so one backslash of the path is four in the file.
    QTest::newRow("plain path") << QStringLiteral("/usr/lib/x/LumivaleLoginItem")
                                << QStringLiteral("/usr/lib/x/LumivaleLoginItem");
    QTest::newRow("unreserved punctuation")
        << QStringLiteral("/opt/a-b_c.d+e=f,g@h:i") << QStringLiteral("/opt/a-b_c.d+e=f,g@h:i");
    QTest::newRow("non-ASCII") << QStringLiteral("/home/zoë/アプリ/x")
                               << QStringLiteral("/home/zoë/アプリ/x");
    QTest::newRow("space") << QStringLiteral("/My Apps/x") << QStringLiteral("\"/My Apps/x\"");
    // Traced: quoting turns the quote into \" and the string escape then doubles that backslash,
    // so the file holds two backslashes before the quote.
    QTest::newRow("double quote") << QStringLiteral("/a\"b") << QStringLiteral("\"/a\\\\\"b\"");
    // A single quote forces the double quotes around the path but needs no backslash inside them.
    QTest::newRow("single quote") << QStringLiteral("/it's") << QStringLiteral("\"/it's\"");
    QTest::newRow("backslash") << QStringLiteral("/a\\b") << QStringLiteral("\"/a\\\\\\\\b\"");
    QTest::newRow("dollar") << QStringLiteral("/a$HOME") << QStringLiteral("\"/a\\\\$HOME\"");
    QTest::newRow("backtick") << QStringLiteral("/a`id`") << QStringLiteral("\"/a\\\\`id\\\\`\"");
    // A program path with "%" runs through env (see execLine).
    QTest::newRow("percent alone")
        << QStringLiteral("/100%") << QStringLiteral("/usr/bin/env /100%%");
    // Each "%" is doubled so that the launcher reads a plain percent sign and not a field code.
    // The quotes enclose the path alone, not env.
    QTest::newRow("field code look-alike")
        << QStringLiteral("/a b/%f%U") << QStringLiteral("/usr/bin/env \"/a b/%%f%%U\"");
    // Here env is left out: it would take an argument containing "=" for a variable to set, not
    // for the program to run.
    QTest::newRow("percent and equals") << QStringLiteral("/a=100%") << QStringLiteral("/a=100%%");
    QTest::newRow("shell characters") << QStringLiteral("/a;b|c&d>e<f*g?h#i(j)k~l")
                                      << QStringLiteral("\"/a;b|c&d>e<f*g?h#i(j)k~l\"");
    // Only the string escape applies to these, so each gets one backslash. A raw newline would end
    // the Exec line early.
    QTest::newRow("tab and newline")
        << QStringLiteral("/a\tb\nc") << QStringLiteral("\"/a\\tb\\nc\"");
}

void TestXdgAutostartLoginItems::execLine()
{
    QFETCH(QString, executable);
    QFETCH(QString, exec);
    QCOMPARE(XdgAutostartLoginItems::execLine(executable), exec);
}

// These names repeat the difficult characters of execLine_data(), but here a real launcher has to
// undo the escaping, so a wrong expectation there would show up here.
void TestXdgAutostartLoginItems::desktopRunsTheHelperAtItsPath_data()
{
    QTest::addColumn<QString>("folderName");

    QTest::newRow("plain") << QStringLiteral("plain");
    QTest::newRow("space") << QStringLiteral("My Apps");
    QTest::newRow("quotes") << QStringLiteral("say \"hi\" it's");
    // Holds a single, a double and a trailing backslash, the last one right before the slash of
    // the path.
    QTest::newRow("backslashes") << QStringLiteral("a\\b\\\\c\\");
    QTest::newRow("dollar and backtick") << QStringLiteral("$HOME `id` ${X}");
    // The name's own "%%" must come back as two signs, so it stands as four in the entry.
    QTest::newRow("percent") << QStringLiteral("100% %f %%");
    QTest::newRow("shell characters") << QStringLiteral("a;b|c&d>e<f*g?h#i(j)k~l");
    QTest::newRow("non-ASCII") << QStringLiteral("zoë アプリ");
}

// GLib's desktop entry launcher (what GNOME, XFCE, MATE and Cinnamon start autostart entries
// with) runs the entry; the program it starts writes down the path it was started by.
void TestXdgAutostartLoginItems::desktopRunsTheHelperAtItsPath()
{
    QFETCH(QString, folderName);
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        QSKIP("gio is missing (scripts/install-deps)");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.path() + QLatin1Char('/') + folderName;
    QVERIFY(QDir().mkpath(folder));
    const QString helper = folder + QStringLiteral("/LumivaleLoginItem");
    {
        // The block closes the file before it is launched. Until then its text may still sit in
        // the buffer, and Linux refuses to run a program that is open for writing.
        QFile script(helper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The shell puts the path it was given into $0. Printing it with '%s' keeps backslashes
        // and percent signs as they are and adds no newline, so the note can be compared as a
        // whole.
        script.write("#!/bin/sh\nprintf '%s' \"$0\" > \"$LUMIVALE_TEST_MARKER\"\n");
    }
    QVERIFY(QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(XdgAutostartLoginItems(helper).setLoginItemEnabled(identifier, true));
    const QString entry = XdgAutostartLoginItems::entryPath(identifier);
    const ToolResult validation = runTool(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
             validation.output + readAll(entry));

    const QString marker = root.path() + QStringLiteral("/started-as");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // gio passes its environment on to the program it launches, which is how the script learns
    // where to write.
    environment.insert(QStringLiteral("LUMIVALE_TEST_MARKER"), marker);
    const ToolResult launch =
        runTool(QStringLiteral("gio"), {QStringLiteral("launch"), entry}, environment);
    // Success here means only that gio made the launch; whether the right path was run shows in
    // the marker.
    QVERIFY2(launch.exitCode == 0, launch.output + readAll(entry));
    // The started program runs on its own; wait for its note.
    QTRY_VERIFY_WITH_TIMEOUT(!readAll(marker).isEmpty(), 20000);
    QCOMPARE(QString::fromUtf8(readAll(marker)), helper);
}

void TestXdgAutostartLoginItems::replacesAnEntryAtomically()
{
    const QString path = XdgAutostartLoginItems::entryPath(identifier);
    QVERIFY(QDir().mkpath(autostartFolder()));
    // Much longer than the new entry, so that writing over it in place without shortening it would
    // leave some of the padding behind.
    const QByteArray stale = "[Desktop Entry]\nType=Application\nName=Old\nExec=/old/path\n" +
                             QByteArray(4096, '#') + '\n';
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stale);
    }
    QFile before(path);
    // Opened before the replacement and read after it. The open handle also keeps the old file
    // alive, so its inode number cannot be given to the new one.
    QVERIFY(before.open(QIODevice::ReadOnly));
    const ino_t staleInode = inodeOf(path);

    QVERIFY(XdgAutostartLoginItems(QStringLiteral("/new/LumivaleLoginItem"))
                .setLoginItemEnabled(identifier, true));

    // A new file moved into place: the old one is untouched to whoever still reads it, and the
    // entry holds the new text only.
    QVERIFY(inodeOf(path) != staleInode);
    // Had the old file been emptied and rewritten, this handle would see the change.
    QCOMPARE(before.readAll(), stale);
    QCOMPARE(readAll(path),
             XdgAutostartLoginItems::entryContent(QStringLiteral("/new/LumivaleLoginItem")));
    QCOMPARE(
        QDir(autostartFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{identifier + ".desktop"});
}

void TestXdgAutostartLoginItems::removesTheEntry()
{
    XdgAutostartLoginItems items(QStringLiteral("/x/LumivaleLoginItem"));
    // Off when nothing is registered succeeds and makes nothing.
    QVERIFY(items.setLoginItemEnabled(identifier, false));
    QVERIFY(!QFileInfo::exists(autostartFolder()));

    QVERIFY(QDir().mkpath(autostartFolder()));
    // An entry of another program in the same folder; switching off must take away its own file
    // only.
    const QString other = autostartFolder() + QStringLiteral("/org.example.Other.desktop");
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(items.setLoginItemEnabled(identifier, true));
    QVERIFY(QFileInfo::exists(XdgAutostartLoginItems::entryPath(identifier)));
    QVERIFY(items.setLoginItemEnabled(identifier, false));
    QVERIFY(!QFileInfo::exists(XdgAutostartLoginItems::entryPath(identifier)));
    QVERIFY(QFileInfo::exists(other));
    // Switching off twice succeeds too, now with the folder present and only the entry missing.
    QVERIFY(items.setLoginItemEnabled(identifier, false));

    // An entry left as a dangling link is removed as well.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/entry.desktop"),
                        XdgAutostartLoginItems::entryPath(identifier)));
    QVERIFY(items.setLoginItemEnabled(identifier, false));
    // exists() follows links and is false for a dangling one whether or not it was removed, so the
    // link itself is tested.
    QVERIFY(!QFileInfo(XdgAutostartLoginItems::entryPath(identifier)).isSymLink());
}

void TestXdgAutostartLoginItems::failsWhenTheFolderCannotBeMade()
{
    // A file where the folder belongs.
    {
        QFile file(autostartFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    XdgAutostartLoginItems items(QStringLiteral("/x/LumivaleLoginItem"));
    // The failure has to reach the caller as false, since no entry could be written.
    QVERIFY(!items.setLoginItemEnabled(identifier, true));
    // The file in the way must survive: it is not deleted to make room for the folder.
    QVERIFY(QFileInfo(autostartFolder()).isFile());
}

LUMIVALE_TEST_MAIN(TestXdgAutostartLoginItems)
#include "tst_xdgautostartloginitems.moc"
