#include "InstalledTreeTest.h"

#include "Bundle.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <filesystem>

namespace {

enum class Kind { File, Executable, Link };

struct Entry
{
    QString path;
    Kind kind;
};

QList<Entry> expectedEntries()
{
    const QString id = Bundle::bundleIdentifier();
    const QString bundle = QStringLiteral("lib/lumivale/Lumivale.app");
    return {
        {QStringLiteral("bin/lumivale"), Kind::Link},
        {bundle + QStringLiteral("/Contents/bin/Lumivale"), Kind::Executable},
        {bundle + QStringLiteral("/Contents/Library/LoginItems/LumivaleLoginItem.app/Contents/bin/"
                                 "LumivaleLoginItem"),
         Kind::Executable},
        {QStringLiteral("share/applications/") + id + QStringLiteral(".desktop"), Kind::File},
        {QStringLiteral("share/metainfo/") + id + QStringLiteral(".metainfo.xml"), Kind::File},
        {QStringLiteral("share/icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg"),
         Kind::File},
        {QStringLiteral("share/doc/lumivale/copyright"), Kind::File},
        {QStringLiteral("share/doc/lumivale/changelog.gz"), Kind::File},
        {QStringLiteral("share/man/man1/lumivale.1.gz"), Kind::File},
    };
}

// The keys of the [Desktop Entry] group; the format is simpler than QSettings' INI dialect.
QHash<QString, QString> desktopEntryKeys(const QString &path)
{
    QFile file(path);
    QHash<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// A process that has ended but is not yet reaped counts as gone.
bool processExists(uint pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype state = text.lastIndexOf(") ") + 2;
    return state >= 2 && state < text.size() && text.at(state) != 'Z';
}

QString executableOfProcess(uint pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
}

} // namespace

InstalledTreeTest::Outcome InstalledTreeTest::run(const QString &program,
                                                  const QStringList &arguments, int timeoutMs,
                                                  const QString &workingDirectory)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Outcome outcome;
    if (!process.waitForStarted(10000)) {
        outcome.output = process.errorString();
        return outcome;
    }
    outcome.finished = process.waitForFinished(timeoutMs);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    outcome.finished = outcome.finished && process.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    outcome.output = QString::fromLocal8Bit(process.readAll());
    return outcome;
}

void InstalledTreeTest::initTestCase()
{
    prefix = prepareTree();
    QVERIFY(!prefix.isEmpty());
    QVERIFY(QFileInfo(prefix).isDir());
}

void InstalledTreeTest::cleanup()
{
    // A check that failed half-way leaves its application running.
    for (const uint pid : std::as_const(startedApplications))
        endApplication(pid);
    startedApplications.clear();
}

void InstalledTreeTest::tree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    for (const Entry &entry : expectedEntries())
        QTest::newRow(qPrintable(entry.path)) << entry.path << int(entry.kind);
}

void InstalledTreeTest::tree()
{
    QFETCH(QString, path);
    QFETCH(int, kind);

    const QFileInfo info(prefix + QLatin1Char('/') + path);
    QVERIFY2(info.exists() || info.isSymLink(), qPrintable(info.filePath()));
    QCOMPARE(info.isSymLink(), Kind(kind) == Kind::Link);
    if (Kind(kind) == Kind::Link)
        return;
    QVERIFY(info.isFile());
    const QFile::Permissions permissions = info.permissions();
    // Everybody may read everything; the programs are executable by every user, the data
    // files by nobody.
    QVERIFY(permissions.testFlag(QFile::ReadOther));
    QVERIFY(!permissions.testFlag(QFile::WriteOther));
    const bool executable = Kind(kind) == Kind::Executable;
    QCOMPARE(permissions.testFlag(QFile::ExeOwner), executable);
    QCOMPARE(permissions.testFlag(QFile::ExeOther), executable);
    if (executable) {
        QFile file(info.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("\x7f"
                                          "ELF"));
    }
}

void InstalledTreeTest::nothingElseInstalled()
{
    QStringList expected;
    for (const Entry &entry : expectedEntries())
        expected << entry.path;
    expected.sort();

    QStringList found;
    // System takes dangling links too.
    QDirIterator it(prefix, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(prefix);
    while (it.hasNext())
        found << root.relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, expected);
}

void InstalledTreeTest::commandIsRelativeLinkToMainExecutable()
{
    const QString command = prefix + QStringLiteral("/bin/lumivale");
    const QString target =
        QString::fromStdString(std::filesystem::read_symlink(command.toStdString()).string());
    // A relative link keeps working when the tree moves (DESTDIR, packaging).
    QVERIFY2(!target.startsWith(QLatin1Char('/')), qPrintable(target));
    QCOMPARE(QFileInfo(command).canonicalFilePath(), mainExecutable());
}

void InstalledTreeTest::desktopEntryIsValid()
{
    const QString entry = prefix + QStringLiteral("/share/applications/") +
                          Bundle::bundleIdentifier() + QStringLiteral(".desktop");
    const Outcome outcome = run(QStringLiteral("desktop-file-validate"), {entry}, 30000);
    QVERIFY(outcome.finished);
    // Hints and warnings count as failures too.
    QCOMPARE(outcome.output.trimmed(), QString());
    QCOMPARE(outcome.exitCode, 0);
}

void InstalledTreeTest::desktopEntryFindsCommandAndIcon()
{
    const QHash<QString, QString> keys =
        desktopEntryKeys(prefix + QStringLiteral("/share/applications/") +
                         Bundle::bundleIdentifier() + QStringLiteral(".desktop"));

    // The desktop runs Exec through PATH, which holds <prefix>/bin.
    const QString command = keys.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    QVERIFY(!command.isEmpty());
    const QString found =
        QStandardPaths::findExecutable(command, {prefix + QStringLiteral("/bin")});
    QVERIFY2(!found.isEmpty(), qPrintable(command));
    QCOMPARE(QFileInfo(found).canonicalFilePath(), mainExecutable());
    // The tray application must not be started through a D-Bus service file it lacks.
    QVERIFY(keys.value(QStringLiteral("DBusActivatable")) != QLatin1String("true"));

    // The icon by the entry's name, from hicolor as a desktop looks it up. The theme's index
    // comes from a folder of our own, so only the installed tree can supply the picture.
    QTemporaryDir themeIndex;
    QVERIFY(themeIndex.isValid());
    QVERIFY(QDir(themeIndex.path()).mkpath(QStringLiteral("hicolor")));
    QFile index(themeIndex.filePath(QStringLiteral("hicolor/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n"
                "[scalable/apps]\nMinSize=1\nSize=128\nMaxSize=256\nContext=Applications\n"
                "Type=Scalable\n");
    index.close();
    QIcon::setThemeSearchPaths({prefix + QStringLiteral("/share/icons"), themeIndex.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon icon = QIcon::fromTheme(keys.value(QStringLiteral("Icon")));
    QVERIFY2(!icon.isNull(), qPrintable(keys.value(QStringLiteral("Icon"))));
    for (const int size : {16, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
    // The rounded square leaves its corners open.
    QCOMPARE(qAlpha(icon.pixmap(256, 256).toImage().pixel(2, 2)), 0);
}

void InstalledTreeTest::metainfoIsValid()
{
    const QString metainfo = prefix + QStringLiteral("/share/metainfo/") +
                             Bundle::bundleIdentifier() + QStringLiteral(".metainfo.xml");
    const Outcome outcome = run(QStringLiteral("appstreamcli"),
                                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                 QStringLiteral("--no-color"), metainfo},
                                60000);
    QVERIFY(outcome.finished);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.output));
}

void InstalledTreeTest::metainfoNamesInstalledEntryAndVersion()
{
    QFile file(prefix + QStringLiteral("/share/metainfo/") + Bundle::bundleIdentifier() +
               QStringLiteral(".metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id;
    QString launchable;
    QStringList releases;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("id"))
            id = xml.readElementText();
        else if (name == QLatin1String("launchable"))
            launchable = xml.readElementText();
        else if (name == QLatin1String("release"))
            releases << xml.attributes().value(QLatin1String("version")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // Software centres match the component to the desktop entry and the running window by
    // these names.
    QCOMPARE(id, Bundle::bundleIdentifier());
    QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/applications/") + launchable));
    QVERIFY2(releases.contains(QStringLiteral(LUMIVALE_PROJECT_VERSION)),
             qPrintable(releases.join(QLatin1Char(' '))));
}

void InstalledTreeTest::applicationStartsFromTreeAndOwnsItsName()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QVERIFY(bus);
    QVERIFY(!bus->isServiceRegistered(Bundle::bundleIdentifier()));

    QProcess application;
    application.setProcessEnvironment(applicationEnvironment());
    application.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // As the desktop entry starts it: the command in <prefix>/bin.
    application.start(prefix + QStringLiteral("/bin/lumivale"), {});
    QVERIFY2(application.waitForStarted(10000), qPrintable(application.errorString()));
    startedApplications << uint(application.processId());

    const uint owner = waitForApplicationName(&application);
    QCOMPARE(application.state(), QProcess::Running);
    QCOMPARE(owner, uint(application.processId()));
    QCOMPARE(executableOfProcess(owner), mainExecutable());

    endApplication(owner);
    QVERIFY(application.state() == QProcess::NotRunning || application.waitForFinished(10000));
    startedApplications.clear();
}

void InstalledTreeTest::loginItemLaunchesApplicationOfTree()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QVERIFY(bus);
    QVERIFY(!bus->isServiceRegistered(Bundle::bundleIdentifier()));

    // As the desktop runs the autostart entry: the helper by its installed path. It finds the
    // main bundle four folders up from its own, so this checks the installed layout.
    QProcess helper;
    helper.setProcessEnvironment(applicationEnvironment());
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.start(loginItemExecutable(), {});
    QVERIFY2(helper.waitForStarted(10000), qPrintable(helper.errorString()));
    QVERIFY(helper.waitForFinished(30000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);

    const uint owner = waitForApplicationName(nullptr);
    QVERIFY(owner != 0);
    startedApplications << owner;
    QCOMPARE(executableOfProcess(owner), mainExecutable());
    endApplication(owner);
    startedApplications.clear();
}

QString InstalledTreeTest::mainExecutable() const
{
    return QFileInfo(prefix + QStringLiteral("/lib/lumivale/Lumivale.app/Contents/bin/Lumivale"))
        .canonicalFilePath();
}

QString InstalledTreeTest::loginItemExecutable() const
{
    return Bundle::loginItemExecutablePath(prefix + QStringLiteral("/lib/lumivale/Lumivale.app"));
}

QProcessEnvironment InstalledTreeTest::applicationEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), prefix + QStringLiteral("/bin:") +
                                                   environment.value(QStringLiteral("PATH")));
    // Test builds read the archive from the environment: a closed port, so the first download
    // pass fails at once and quietly. Builds for users ignore these.
    environment.insert(QStringLiteral("LUMIVALE_ARCHIVE_ORIGIN"),
                       QStringLiteral("http://127.0.0.1:9"));
    environment.insert(QStringLiteral("LUMIVALE_PICTURE_ORIGIN"),
                       QStringLiteral("http://127.0.0.1:9"));
    return environment;
}

uint InstalledTreeTest::waitForApplicationName(const QProcess *startedProcess) const
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QString name = Bundle::bundleIdentifier();
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (bus->isServiceRegistered(name))
            return bus->servicePid(name);
        if (startedProcess && startedProcess->state() == QProcess::NotRunning)
            return 0;
        QTest::qWait(50);
    }
    return 0;
}

void InstalledTreeTest::endApplication(uint pid)
{
    if (pid == 0 || !processExists(pid))
        return;
    ::kill(pid_t(pid), SIGTERM);
    QDeadlineTimer deadline(10000);
    while (processExists(pid) && !deadline.hasExpired())
        QTest::qWait(50);
    if (processExists(pid))
        ::kill(pid_t(pid), SIGKILL);
    // The name goes with the process; the next check starts from an empty bus.
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QDeadlineTimer released(10000);
    while (bus->isServiceRegistered(Bundle::bundleIdentifier()) && !released.hasExpired())
        QTest::qWait(50);
}
