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
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <QScopeGuard>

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
        {QStringLiteral("share/dbus-1/services/") + id + QStringLiteral(".service"), Kind::File},
        {QStringLiteral("share/bash-completion/completions/lumivale"), Kind::File},
        {QStringLiteral("share/doc/lumivale/copyright"), Kind::File},
        {QStringLiteral("share/doc/lumivale/changelog.gz"), Kind::File},
        {QStringLiteral("share/man/man1/lumivale.1.gz"), Kind::File},
    };
}

// The keys of one group of a desktop entry or D-Bus service file ([Desktop Entry] unless
// named); the format is simpler than QSettings' INI dialect.
QHash<QString, QString> desktopEntryKeys(const QString &path,
                                         const QString &group = QStringLiteral("Desktop Entry"))
{
    QFile file(path);
    QHash<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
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
    // Started through the bus, its service file must be there, named as the entry, running the
    // installed program by its absolute path (the bus has no PATH of the user's).
    QCOMPARE(keys.value(QStringLiteral("DBusActivatable")), QStringLiteral("true"));
    const QHash<QString, QString> service =
        desktopEntryKeys(prefix + QStringLiteral("/share/dbus-1/services/") +
                             Bundle::bundleIdentifier() + QStringLiteral(".service"),
                         QStringLiteral("D-BUS Service"));
    QCOMPARE(service.value(QStringLiteral("Name")), Bundle::bundleIdentifier());
    const QString serviceExec = service.value(QStringLiteral("Exec"));
    QCOMPARE(serviceExec, namedPrefix() + QStringLiteral("/bin/lumivale"));
    QCOMPARE(QFileInfo(prefix + serviceExec.mid(namedPrefix().size())).canonicalFilePath(),
             mainExecutable());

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

QStringList InstalledTreeTest::helpOptions()
{
    const Outcome help =
        run(prefix + QStringLiteral("/bin/lumivale"), {QStringLiteral("--help")}, 30000);
    QStringList options;
    const QRegularExpression option(QStringLiteral("^  (?:-\\w, )?(--[a-z]+)"),
                                    QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : option.globalMatch(help.output))
        options.append(match.captured(1));
    return options;
}

// The launcher's actions, for launchers that run the Exec lines: Today, All pictures and
// Preferences, each the command line's option of the same action, named in every language the
// entry speaks.
void InstalledTreeTest::desktopActionsUseTheCommandLine()
{
    const QString entry = prefix + QStringLiteral("/share/applications/") +
                          Bundle::bundleIdentifier() + QStringLiteral(".desktop");
    QCOMPARE(desktopEntryKeys(entry).value(QStringLiteral("Actions")),
             QStringLiteral("today;gallery;preferences;"));
    const QStringList languages{QStringLiteral("de"),    QStringLiteral("es"),
                                QStringLiteral("fr"),    QStringLiteral("ja"),
                                QStringLiteral("pt_BR"), QStringLiteral("zh_CN")};
    const QList<std::pair<QString, QString>> actions{
        {QStringLiteral("today"), QStringLiteral("Today's picture")},
        {QStringLiteral("gallery"), QStringLiteral("All pictures")},
        {QStringLiteral("preferences"), QStringLiteral("Preferences")}};
    const QStringList options = helpOptions();
    for (const auto &[action, name] : actions) {
        const QHash<QString, QString> keys =
            desktopEntryKeys(entry, QStringLiteral("Desktop Action ") + action);
        QCOMPARE(keys.value(QStringLiteral("Name")), name);
        for (const QString &language : languages)
            QVERIFY2(!keys.value(QStringLiteral("Name[%1]").arg(language)).isEmpty(),
                     qPrintable(action + u' ' + language));
        QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("lumivale --") + action);
        QVERIFY2(options.contains(QStringLiteral("--") + action), qPrintable(action));
    }
}

void InstalledTreeTest::launchersStartAndReachTheApplication_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("window");

    // The bus starts the program through the installed service file, then the call reaches it.
    QTest::newRow("gdbus ActivateAction") << "gdbus"
                                          << "Lumivale Preferences";
    // GLib's launcher (GNOME Shell's, gio's): the entry's action over the bus.
    QTest::newRow("GLib's launcher, the action over the bus") << "glib-bus"
                                                              << "Lumivale Preferences";
    // A launcher that does not use the bus: the action's Exec line, the command line.
    QTest::newRow("GLib's launcher, the action's Exec line") << "glib-exec"
                                                             << "Lumivale Preferences";
    // gio launch of the entry runs its Exec line (gio reads the file as a key file, without the
    // name the bus would need): the program starts; a second launch reaches it, which shows
    // the popover.
    QTest::newRow("gio launch") << "gio"
                                << "";
    QTest::newRow("gio launch, again") << "gio-again"
                                       << "Lumivale";
}

// On a private session bus whose only service folder is the tree's, with no instance running.
void InstalledTreeTest::launchersStartAndReachTheApplication()
{
    QFETCH(QString, how);
    QFETCH(QString, window);
    if (namedPrefix() != prefix)
        QSKIP("the service file names the prefix the package installs to, not this tree");

    QTemporaryDir bus;
    QVERIFY(bus.isValid());
    const QString address = QStringLiteral("unix:path=") + bus.filePath(QStringLiteral("bus"));
    QFile config(bus.filePath(QStringLiteral("session.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(
                     "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration "
                     "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>%1</listen>"
                     "<servicedir>%2/share/dbus-1/services</servicedir>"
                     "<auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                     .arg(address, prefix)
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = applicationEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    // What the program the bus starts says of its popover, shown when a row fails.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("lumivale.tray.debug=true"));
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    QVERIFY(daemon.waitForStarted());
    QVERIFY(daemon.waitForReadyRead(10000));
    // The program it started is ended by cleanup().
    const auto end = qScopeGuard([&] {
        daemon.terminate();
        daemon.waitForFinished();
        if (QTest::currentTestFailed())
            qInfo("the bus and the program it started said:\n%s", daemon.readAll().constData());
    });

    // The process that owns the name on the private bus; 0 for none.
    const auto owner = [&] {
        QProcess ask;
        ask.setProcessEnvironment(environment);
        ask.start(QStringLiteral("gdbus"),
                  {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("--object-path"),
                   QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("--method"),
                   QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"),
                   Bundle::bundleIdentifier()});
        ask.waitForFinished(10000);
        const QRegularExpressionMatch pid =
            QRegularExpression(QStringLiteral("uint32 (\\d+)"))
                .match(QString::fromUtf8(ask.readAllStandardOutput()));
        return pid.hasMatch() ? pid.captured(1).toUInt() : 0u;
    };
    const QString entry = prefix + QStringLiteral("/share/applications/") +
                          Bundle::bundleIdentifier() + QStringLiteral(".desktop");
    QProcess launcher;
    launcher.setProcessEnvironment(environment);
    launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    if (how == u"gdbus") {
        launcher.start(QStringLiteral("gdbus"),
                       {QStringLiteral("call"), QStringLiteral("--session"),
                        QStringLiteral("--dest"), Bundle::bundleIdentifier(),
                        QStringLiteral("--object-path"), QStringLiteral("/org/lumivale/Lumivale"),
                        QStringLiteral("--method"),
                        QStringLiteral("org.freedesktop.Application.ActivateAction"),
                        QStringLiteral("'preferences'"), QStringLiteral("@av []"),
                        QStringLiteral("@a{sv} {}")});
    } else if (how.startsWith(u"gio")) {
        if (how == u"gio-again") {
            QProcess first;
            first.setProcessEnvironment(environment);
            first.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
            QVERIFY(first.waitForFinished(30000));
            QTRY_VERIFY_WITH_TIMEOUT(owner() != 0, 30000);
        }
        launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
    } else {
        QString launched = entry;
        if (how == u"glib-exec") {
            // The same entry without DBusActivatable, as a launcher that never asks the bus
            // sees it.
            QFile original(entry);
            QVERIFY(original.open(QIODevice::ReadOnly));
            launched = bus.filePath(QFileInfo(entry).fileName());
            QFile copy(launched);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(original.readAll().replace("DBusActivatable=true\n", ""));
        }
        launcher.start(QStringLiteral(LUMIVALE_LAUNCH_ACTION),
                       {launched, QStringLiteral("preferences")});
    }
    QVERIFY(launcher.waitForFinished(30000));
    QCOMPARE(launcher.exitCode(), 0);

    // The program runs, from this tree, on the private bus, and shows the window asked for.
    uint pid = 0;
    QTRY_VERIFY_WITH_TIMEOUT((pid = owner()) != 0, 30000);
    startedApplications << pid;
    QCOMPARE(executableOfProcess(pid), mainExecutable());
    if (window.isEmpty())
        return;
    // The program's windows are found by their class; the name tells which one it is.
    const auto shown = [&] {
        const QStringList ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--classname"), QStringLiteral("Lumivale")},
                                    10000)
                                    .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids)
            if (run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}, 10000)
                    .output.trimmed() == window)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shown(), 15000);
}

void InstalledTreeTest::bashCompletesOptionsAndStoredDays_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("--st") << "lumivale --st" << QStringList{"--status"};
    QTest::newRow("--f") << "lumivale --f" << QStringList{"--favourite"};
    QTest::newRow("--show, the stored days, newest first")
        << "lumivale --show " << QStringList{"2026-12-25", "2026-12-24", "2017-03-15"};
    QTest::newRow("--show 2026") << "lumivale --show 2026"
                                 << QStringList{"2026-12-25", "2026-12-24"};
}

// bash with the installed completion, against a picture folder that the preferences name.
void InstalledTreeTest::bashCompletesOptionsAndStoredDays()
{
    QFETCH(QString, line);
    QFETCH(QStringList, offered);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString pictures = home.filePath(QStringLiteral("my, pictures"));
    QVERIFY(QDir().mkpath(pictures));
    for (const char *name : {"2026-12-24.jpg", "2026-12-25_US.jpg", "2017-03-15.jpg",
                             "2026-12-24.json", "notes.jpg", "2026-1-2.jpg"}) {
        QFile file(pictures + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/Lumivale"))));
    QFile preferences(home.filePath(QStringLiteral("config/Lumivale/Lumivale.conf")));
    QVERIFY(preferences.open(QIODevice::WriteOnly));
    // As QSettings writes a value with a comma.
    preferences.write("[General]\nDownloadedImagesStoragePath=\"" + pictures.toUtf8() + "\"\n");
    preferences.close();

    const QStringList words = line.split(QLatin1Char(' '));
    const QString script =
        QStringLiteral("source \"$1\"; COMP_WORDS=(%1); COMP_CWORD=%2; _lumivale; "
                       "printf '%s\\n' \"${COMPREPLY[@]}\"")
            .arg(words.join(QLatin1Char(' ')) +
                 (line.endsWith(u' ') ? QStringLiteral("''") : QString()))
            .arg(words.size() - 1);
    QProcess bash;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    bash.setProcessEnvironment(environment);
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("--norc"), QStringLiteral("-c"), script, QStringLiteral("bash"),
                prefix + QStringLiteral("/share/bash-completion/completions/lumivale")});
    QVERIFY(bash.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(bash.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             offered);

    // Every option the program takes is offered.
    QProcess all;
    all.start(QStringLiteral("bash"),
              {QStringLiteral("--norc"), QStringLiteral("-c"),
               QStringLiteral("source \"$1\"; COMP_WORDS=(lumivale ''); COMP_CWORD=1; _lumivale; "
                              "printf '%s\\n' \"${COMPREPLY[@]}\""),
               QStringLiteral("bash"),
               prefix + QStringLiteral("/share/bash-completion/completions/lumivale")});
    QVERIFY(all.waitForFinished(10000));
    const QStringList completed =
        QString::fromUtf8(all.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList options = helpOptions();
    QVERIFY(options.size() > 10);
    for (const QString &option : options)
        QVERIFY2(completed.contains(option), qPrintable(option));
}

// The manual page renders without a warning and tells every option and exit status.
void InstalledTreeTest::manualPageTellsTheCommandLine()
{
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"),
              {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
               QStringLiteral("-l"), prefix + QStringLiteral("/share/man/man1/lumivale.1.gz")});
    QVERIFY(man.waitForFinished(30000));
    QCOMPARE(man.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(man.readAllStandardError()), QString());
    // Words joined again where a line broke them, every run of spaces one space.
    QString page = QString::fromUtf8(man.readAllStandardOutput());
    page.replace(QRegularExpression(QStringLiteral("\u2010\\n\\s*")), QString());
    page.replace(QChar(0x2010), QLatin1Char('-'));
    page.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString &option : helpOptions())
        QVERIFY2(page.contains(option), qPrintable(option));
    for (const char *status : {"EXIT STATUS", "0 Done.", "1 Failed", "2 Wrong options",
                               "3 Not possible now", "4 Not running"})
        QVERIFY2(page.contains(QLatin1String(status)), status);
    QVERIFY(page.contains(QStringLiteral("org.freedesktop.Application")));
    QVERIFY(page.contains(QStringLiteral("/org/lumivale/Lumivale")));
}
