// The command line of the built application (test build), in a private X session with its own
// session bus: each command's effect, exit status and output, with an instance running and
// with none; the watch for status bars; and the client with no display at all. The loopback
// archive runs in this process; the instances (started by the test, or by the command line)
// are real processes of the program.
#include "ApplicationProcess.h"
#include "BingPictureManager.h"
#include "DateText.h"
#include "FakeArchive.h"
#include "SharedPreferences.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <memory>

using Key = SharedPreferences::Key;

namespace {

const QString identifier = QStringLiteral("org.lumivale.Lumivale");
const QString objectPath = QStringLiteral("/org/lumivale/Lumivale");

QString day(int daysBack)
{
    return DateText::fromDate(DateText::today().addDays(-daysBack));
}

struct Outcome
{
    int exitCode = -1;
    QByteArray output;
    QByteArray error;
};

QDBusConnectionInterface *names()
{
    return QDBusConnection::sessionBus().interface();
}

bool running()
{
    return names()->isServiceRegistered(identifier).value();
}

// A property of the running instance's status.
QVariant status(const QString &property)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        identifier, objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QStringLiteral("org.lumivale.Lumivale.Status") << property;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

} // namespace

class CommandLineClientTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void aClientNeedsNoDisplay_data();
    void aClientNeedsNoDisplay();
    void watchPrintsALinePerChange_data();
    void watchPrintsALinePerChange();

private:
    QProcessEnvironment environment() const;
    // Runs the command line with the event loop turning (the archive answers from here).
    Outcome client(const QStringList &arguments,
                   const QProcessEnvironment &environment = QProcessEnvironment());
    void startInstance();
    void endInstance();

    FakeArchive archive;
    QString storage;
    std::unique_ptr<QProcess> instance;
};

void CommandLineClientTest::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session xvfb");
    QVERIFY(archive.listen());
    // The archive knows today only.
    archive.setDays({{DateText::today().toString(QStringLiteral("yyyyMMdd")),
                      QStringLiteral("Today, Testland"), QString(), QStringLiteral("/today.jpg")}});
    archive.setResource(QStringLiteral("/today.jpg"), TestPictures::solid(Qt::magenta, {320, 200}));
    storage = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
              QStringLiteral("/Lumivale");
}

void CommandLineClientTest::init()
{
    // Three stored days, the middle one shown: each row starts from the same place.
    QDir(storage).removeRecursively();
    SharedPreferences::removeAllPreferences();
    // No favourite or hidden day left from the row before.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/Lumivale/marks.json"));
    for (const int daysBack : {1, 3, 6}) {
        writeFile(BingPictureManager::imageFilePath(storage, day(daysBack), {}),
                  TestPictures::solid(Qt::darkCyan, {320, 200}));
        writeFile(BingPictureManager::infoFilePath(storage, day(daysBack), {}),
                  FakeArchive::answerFor(
                      {DateText::today().addDays(-daysBack).toString(QStringLiteral("yyyyMMdd")),
                       QStringLiteral("Day %1, Testland").arg(daysBack), QString(),
                       QStringLiteral("/day.jpg")}));
    }
    SharedPreferences::setString(Key::downloadedImagesStoragePath, storage);
    SharedPreferences::setString(Key::currentSelectedImageDate, day(3));
    QVERIFY(!running());
}

void CommandLineClientTest::cleanup()
{
    endInstance();
}

QProcessEnvironment CommandLineClientTest::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMIVALE_ARCHIVE_ORIGIN"), archive.origin());
    environment.insert(QStringLiteral("LUMIVALE_PICTURE_ORIGIN"), archive.origin());
    return environment;
}

Outcome CommandLineClientTest::client(const QStringList &arguments,
                                      const QProcessEnvironment &environmentIn)
{
    QProcess process;
    process.setProcessEnvironment(environmentIn.isEmpty() ? environment() : environmentIn);
    process.start(QStringLiteral(LUMIVALE_APPLICATION), arguments);
    if (!process.waitForStarted(5000))
        return {};
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

void CommandLineClientTest::startInstance()
{
    instance = std::make_unique<QProcess>();
    ApplicationProcess::start(*instance, QStringLiteral(LUMIVALE_APPLICATION), archive.origin());
    QVERIFY(instance->waitForStarted());
    const QString remembered =
        SharedPreferences::stringValue(Key::currentSelectedImageDate).value_or(QString());
    QTRY_VERIFY_WITH_TIMEOUT(running() && status(QStringLiteral("Date")) == remembered, 15000);
}

void CommandLineClientTest::endInstance()
{
    // Ours, or the one the command line started.
    if (running()) {
        const uint pid = names()->servicePid(identifier).value();
        if (pid != 0 && (!instance || pid != uint(instance->processId())))
            ::kill(pid_t(pid), SIGTERM);
    }
    if (instance) {
        ApplicationProcess::end(*instance);
        instance.reset();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!running(), 10000);
}

void CommandLineClientTest::commands_data()
{
    QTest::addColumn<bool>("instanceRuns");
    QTest::addColumn<int>("startsAt"); // the day shown at start, days back
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");  // the one line on standard error; empty: none
    QTest::addColumn<QString>("output"); // a pattern standard output matches; empty: none
    QTest::addColumn<QString>("shown");  // the day shown afterwards; empty: none runs
    QTest::addColumn<bool>("runsAfter");

    const QString notRunning = QStringLiteral("lumivale: Lumivale is not running");
    // With an instance.
    QTest::newRow("--earlier") << true << 3 << QStringList{"--earlier"} << 0 << ""
                               << "" << day(6) << true;
    QTest::newRow("--later") << true << 3 << QStringList{"--later"} << 0 << ""
                             << "" << day(1) << true;
    QTest::newRow("--show") << true << 3 << QStringList{"--show", day(6)} << 0 << ""
                            << "" << day(6) << true;
    QTest::newRow("--today") << true << 3 << QStringList{"--today"} << 0 << ""
                             << "" << day(0) << true;
    QTest::newRow("--random") << true << 3 << QStringList{"--random"} << 0 << ""
                              << "" << QStringLiteral("(%1|%2)").arg(day(1), day(6)) << true;
    QTest::newRow("--hide") << true << 3 << QStringList{"--hide"} << 0 << ""
                            << "" << day(6) << true;
    QTest::newRow("--favourite") << true << 3 << QStringList{"--favourite"} << 0 << ""
                                 << "" << day(3) << true;
    QTest::newRow("--refresh") << true << 3 << QStringList{"--refresh"} << 0 << ""
                               << "" << day(3) << true;
    QTest::newRow("--gallery") << true << 3 << QStringList{"--gallery"} << 0 << ""
                               << "" << day(3) << true;
    QTest::newRow("--popover") << true << 3 << QStringList{"--popover"} << 0 << ""
                               << "" << day(3) << true;
    QTest::newRow("--status")
        << true << 3 << QStringList{"--status"} << 0 << ""
        << QStringLiteral("^Date: %1\nTitle: Day 3\nDescription: Day 3 / Testland\nPicture: %2\n"
                          "Favourite: no\n"
                          "Status: Automatic download is off\n$")
               .arg(day(3), QRegularExpression::escape(
                                BingPictureManager::imageFilePath(storage, day(3), {})))
        << day(3) << true;
    QTest::newRow("--status --json")
        << true << 3 << QStringList{"--status", "--json"} << 0 << ""
        << QStringLiteral("^\\{.*\"date\":\"%1\".*\"running\":true.*\\}\n$").arg(day(3)) << day(3)
        << true;
    QTest::newRow("--later, none later")
        << true << 1 << QStringList{"--later"} << 3 << "lumivale: There is no later stored day"
        << "" << day(1) << true;
    QTest::newRow("--earlier, none earlier")
        << true << 6 << QStringList{"--earlier"} << 3 << "lumivale: There is no earlier stored day"
        << "" << day(6) << true;
    QTest::newRow("--show, not stored")
        << true << 3 << QStringList{"--show", day(2)} << 3
        << QStringLiteral("lumivale: %1 is not stored").arg(day(2)) << "" << day(3) << true;
    QTest::newRow("--show, no date")
        << true << 3 << QStringList{"--show", "2026-13-45"} << 2
        << "lumivale: --show: \"2026-13-45\" is not a date (yyyy-MM-dd)"
        << "" << day(3) << true;
    QTest::newRow("--show, a path") << true << 3 << QStringList{"--show", "../x"} << 2
                                    << "lumivale: --show: \"../x\" is not a date (yyyy-MM-dd)"
                                    << "" << day(3) << true;
    QTest::newRow("--show, control characters")
        << true << 3 << QStringList{"--show", QStringLiteral("2026-01-0\x1b]2;x\x07")} << 2
        << "lumivale: --show: \"2026-01-0\\x1b]2;x\\x07\" is not a date (yyyy-MM-dd)"
        << "" << day(3) << true;
    QTest::newRow("an unknown option") << true << 3 << QStringList{"--frob"} << 2
                                       << "lumivale: unknown option \"--frob\" (see --help)"
                                       << "" << day(3) << true;
    QTest::newRow("two commands") << true << 3 << QStringList{"--earlier", "--later"} << 2
                                  << "lumivale: one command at a time: --earlier --later"
                                  << "" << day(3) << true;
    QTest::newRow("--quit") << true << 3 << QStringList{"--quit"} << 0 << ""
                            << ""
                            << "" << false;

    // With none: --status, --watch and --quit start nothing; every other command starts the
    // program first.
    QTest::newRow("none: --status")
        << false << 3 << QStringList{"--status"} << 4 << notRunning << ""
        << "" << false;
    QTest::newRow("none: --status --json")
        << false << 3 << QStringList{"--status", "--json"} << 4 << notRunning << ""
        << "" << false;
    QTest::newRow("none: --quit") << false << 3 << QStringList{"--quit"} << 0 << ""
                                  << ""
                                  << "" << false;
    QTest::newRow("none: an unknown option") << false << 3 << QStringList{"--frob"} << 2
                                             << "lumivale: unknown option \"--frob\" (see --help)"
                                             << ""
                                             << "" << false;
    QTest::newRow("none: --help") << false << 3 << QStringList{"--help"} << 0 << ""
                                  << "--show <yyyy-MM-dd>"
                                  << "" << false;
    QTest::newRow("none: --version") << false << 3 << QStringList{"--version"} << 0 << ""
                                     << "^Lumivale \\d+\\.\\d+"
                                     << "" << false;
    QTest::newRow("none: --earlier") << false << 3 << QStringList{"--earlier"} << 0 << ""
                                     << "" << day(6) << true;
    QTest::newRow("none: --show") << false << 3 << QStringList{"--show", day(1)} << 0 << ""
                                  << "" << day(1) << true;
    QTest::newRow("none: --show, not stored")
        << false << 3 << QStringList{"--show", day(2)} << 3
        << QStringLiteral("lumivale: %1 is not stored").arg(day(2)) << "" << day(3) << true;
    QTest::newRow("none: --today") << false << 3 << QStringList{"--today"} << 0 << ""
                                   << "" << day(0) << true;
}

void CommandLineClientTest::commands()
{
    QFETCH(bool, instanceRuns);
    QFETCH(int, startsAt);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QFETCH(QString, output);
    QFETCH(QString, shown);
    QFETCH(bool, runsAfter);
    SharedPreferences::setString(Key::currentSelectedImageDate, day(startsAt));
    if (instanceRuns)
        startInstance();

    const Outcome outcome = client(arguments);
    QCOMPARE(QString::fromUtf8(outcome.error), error.isEmpty() ? QString() : error + u'\n');
    if (output.isEmpty())
        QCOMPARE(outcome.output, QByteArray());
    else
        QVERIFY2(QRegularExpression(output).match(QString::fromUtf8(outcome.output)).hasMatch(),
                 outcome.output.constData());
    QCOMPARE(outcome.exitCode, exitCode);

    if (!runsAfter) {
        // Nothing was started (or what ran has ended).
        QTest::qWait(1000);
        QTRY_VERIFY_WITH_TIMEOUT(!running(), 10000);
        return;
    }
    QVERIFY(running());
    QVERIFY2(QRegularExpression(QLatin1Char('^') + shown + QLatin1Char('$'))
                 .match(status(QStringLiteral("Date")).toString())
                 .hasMatch(),
             qPrintable(status(QStringLiteral("Date")).toString()));
    QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate).value_or(QString()),
             status(QStringLiteral("Date")).toString());
    if (arguments == QStringList{QStringLiteral("--favourite")})
        QCOMPARE(status(QStringLiteral("Favourite")), QVariant(true));
    if (arguments == QStringList{QStringLiteral("--refresh")})
        QVERIFY(QFile::exists(BingPictureManager::imageFilePath(storage, day(0), {})));
}

void CommandLineClientTest::aClientNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--earlier") << QStringList{"--earlier"} << 0;
    QTest::newRow("--status") << QStringList{"--status"} << 0;
    QTest::newRow("--show, not stored") << QStringList{"--show", day(2)} << 3;
}

// As a keyboard-shortcut daemon, a cron job or a terminal over ssh run it: no DISPLAY, no
// WAYLAND_DISPLAY, no Qt platform named. The client makes no GUI, so it neither fails nor
// falls back to another platform.
void CommandLineClientTest::aClientNeedsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    startInstance();
    QProcessEnvironment bare = environment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        bare.remove(QString::fromLatin1(name));
    const Outcome outcome = client(arguments, bare);
    QCOMPARE(outcome.exitCode, exitCode);
    // A GUI without a display would have said so ("could not connect to display").
    QVERIFY2(exitCode != 0 || outcome.error.isEmpty(), outcome.error.constData());
    QVERIFY(!outcome.error.contains("display"));
}

void CommandLineClientTest::watchPrintsALinePerChange_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

// --watch from before the instance starts until it has quit: a JSON line for the state at
// each step, one a change, and a clean end on the signal.
void CommandLineClientTest::watchPrintsALinePerChange()
{
    QFETCH(int, signal);
    QProcess watch;
    watch.setProcessEnvironment(environment());
    watch.start(QStringLiteral(LUMIVALE_APPLICATION), {QStringLiteral("--watch")});
    QVERIFY(watch.waitForStarted());
    QList<QJsonObject> lines;
    const auto linesUntil = [&](qsizetype count) {
        return QTest::qWaitFor(
            [&] {
                while (watch.canReadLine())
                    lines.append(QJsonDocument::fromJson(watch.readLine()).object());
                return lines.size() >= count;
            },
            15000);
    };
    QVERIFY(linesUntil(1));
    QCOMPARE(lines.last().value(u"running"), QJsonValue(false));

    startInstance();
    QVERIFY(linesUntil(2));
    QCOMPARE(lines.last().value(u"running"), QJsonValue(true));
    QCOMPARE(lines.last().value(u"date").toString(), day(3));

    QCOMPARE(client({QStringLiteral("--earlier")}).exitCode, 0);
    QVERIFY(linesUntil(3));
    QCOMPARE(lines.last().value(u"date").toString(), day(6));
    QCOMPARE(lines.last().value(u"picture").toString(),
             BingPictureManager::imageFilePath(storage, day(6), {}));
    QCOMPARE(client({QStringLiteral("--favourite")}).exitCode, 0);
    QVERIFY(linesUntil(4));
    QCOMPARE(lines.last().value(u"favourite"), QJsonValue(true));
    QCOMPARE(lines.last().value(u"class").toString(), QStringLiteral("favourite"));
    // A command that changes nothing prints nothing.
    QCOMPARE(client({QStringLiteral("--earlier")}).exitCode, 3);
    QTest::qWait(500);
    QVERIFY(!watch.canReadLine());

    QCOMPARE(client({QStringLiteral("--quit")}).exitCode, 0);
    QVERIFY(linesUntil(5));
    QCOMPARE(lines.last().value(u"running"), QJsonValue(false));
    QCOMPARE(lines.size(), 5);

    ::kill(pid_t(watch.processId()), signal);
    QVERIFY(QTest::qWaitFor([&watch] { return watch.state() == QProcess::NotRunning; }, 5000));
    QCOMPARE(watch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(watch.exitCode(), 0);
    QCOMPARE(watch.readAllStandardError(), QByteArray());
}

LUMIVALE_GUI_TEST_MAIN(CommandLineClientTest)

#include "tst_commandlineclient.moc"
