// The application's interfaces on a real session bus (tests/desktop/harness/run-session bus):
// the real main interface, daily cycle, marks and shuffle over the controller's fixture (a real
// storage folder, the loopback archive, the desktop picture recorded), served as the program
// serves them, and called from outside the process with the session's own tools, gdbus and
// dbus-send, as scripts and launchers call them.
#include "ApplicationAdaptor.h"
#include "ApplicationCommands.h"
#include "ApplicationService.h"
#include "Bundle.h"
#include "DayMarks.h"
#include "InterfaceFixture.h"
#include "PictureShuffle.h"
#include "PreferencesWindowController.h"
#include "StoredDayIndex.h"
#include "TestMain.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using Key = SharedPreferences::Key;

namespace {

const QString path = QStringLiteral("/org/lumivale/Lumivale");

struct ToolRun
{
    int exitCode = -1;
    QString output;
    QString error;
};

// Runs a tool and waits with the event loop turning: the service that answers it lives in this
// process.
ToolRun tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return {};
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 30000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

// gdbus call of a method of the application's object; `arguments` in GVariant text.
ToolRun call(const QString &method, const QStringList &arguments)
{
    return tool(QStringLiteral("gdbus"),
                QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                            QStringLiteral("--dest"), Bundle::bundleIdentifier(),
                            QStringLiteral("--object-path"), path, QStringLiteral("--method"),
                            method} +
                    arguments);
}

ToolRun activateAction(const QString &name, const QString &parameter = QStringLiteral("[]"))
{
    return call(QStringLiteral("org.freedesktop.Application.ActivateAction"),
                {QLatin1Char('\'') + name + QLatin1Char('\''), QStringLiteral("@av ") + parameter,
                 QStringLiteral("@a{sv} {}")});
}

QString day(int daysBack)
{
    return DateText::fromDate(DateText::today().addDays(-daysBack));
}

} // namespace

class ApplicationBusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachActionChangesWhatThePopoverShows_data();
    void eachActionChangesWhatThePopoverShows();
    void refreshFetchesWithAutomaticDownloadOff();
    void favouriteMarksTheDayShown();
    void windowsOpen_data();
    void windowsOpen();
    void notPossibleChangesNothing_data();
    void notPossibleChangesNothing();
    void wrongParametersGetADBusError_data();
    void wrongParametersGetADBusError();
    void statusPropertiesAndTheirChange();
    void aBurstOfTodayRunsOneAction();

private:
    // Starts the interface showing `shown`, with the days `stored` (days back from today) in the
    // folder, and serves it on the bus.
    void start(int shown, const QList<int> &stored);
    QString pictureOf(int daysBack) const;
    // What the popover's date field shows, made first if it is still to be made.
    QString popoverDate();
    QString lastDesktopPicture();

    DayMarks &marks() { return *fixture->marks; }

    std::unique_ptr<InterfaceFixture> fixture;
    std::unique_ptr<ApplicationService> service;
    std::unique_ptr<ApplicationCommands> commands;
};

void ApplicationBusTest::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session bus");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void ApplicationBusTest::init()
{
    fixture = std::make_unique<InterfaceFixture>();
}

void ApplicationBusTest::cleanup()
{
    // The name goes with the service, before what it serves.
    service.reset();
    commands.reset();
    fixture.reset();
}

void ApplicationBusTest::start(int shown, const QList<int> &stored)
{
    for (const int daysBack : stored)
        fixture->storeDay(DateText::today().addDays(-daysBack),
                          QStringLiteral("Day %1, Somewhere (© Lumivale tests)").arg(daysBack));
    fixture->start(DateText::today().addDays(-shown), InterfaceFixture::Cycle::With);
    StatusBarViewController &controller = fixture->interface->controller();
    InterfaceFixture::waitForIdle(controller);
    // As main() serves it.
    service = std::make_unique<ApplicationService>(Bundle::bundleIdentifier());
    QCOMPARE(service->start(), ApplicationService::Start::Run);
    commands = std::make_unique<ApplicationCommands>(
        *fixture->interface, *fixture->cycle, *service,
        ApplicationCommands::Services{*fixture->marks, fixture->cycle->shuffle()});
    connect(service.get(), &ApplicationService::activationRequested, this,
            [this] { fixture->interface->delegate().statusBarView()->showPopover(); });
    InterfaceFixture::waitForDesktop(controller);
    fixture->backend.calls.clear();
}

QString ApplicationBusTest::pictureOf(int daysBack) const
{
    return BingPictureManager::imageFilePath(fixture->folder.path(), day(daysBack), {});
}

QString ApplicationBusTest::popoverDate()
{
    QWidget *content = fixture->interface->popover().contentView();
    auto *field = content->findChild<QLabel *>(QStringLiteral("dateTextField"));
    return field ? field->text() : QString();
}

QString ApplicationBusTest::lastDesktopPicture()
{
    InterfaceFixture::waitForDesktop(fixture->interface->controller());
    return fixture->backend.calls.isEmpty() ? QString() : fixture->backend.calls.last().picture;
}

void ApplicationBusTest::eachActionChangesWhatThePopoverShows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("earlier") << "earlier"
                             << "[]" << 3 << QList<int>{3, 5, 9} << 5;
    QTest::newRow("later") << "later"
                           << "[]" << 5 << QList<int>{3, 5, 9} << 3;
    QTest::newRow("show") << "show" << QStringLiteral("[<'%1'>]").arg(day(9)) << 3
                          << QList<int>{3, 5, 9} << 9;
    // Beyond the popover's own steps, which search a year either way.
    QTest::newRow("show, 500 days back")
        << "show" << QStringLiteral("[<'%1'>]").arg(day(500)) << 3 << QList<int>{3, 500} << 500;
    QTest::newRow("random, the one other day") << "random"
                                               << "[]" << 3 << QList<int>{3, 7} << 7;
    // Hiding the day shown moves to the nearest earlier unhidden day...
    QTest::newRow("hide") << "hide"
                          << "[]" << 5 << QList<int>{3, 5, 9} << 9;
    // ...else to the nearest later one.
    QTest::newRow("hide the earliest") << "hide"
                                       << "[]" << 9 << QList<int>{3, 5, 9} << 5;
    // Today, fetched from the archive (the fixture's archive knows one day, today).
    QTest::newRow("today") << "today"
                           << "[]" << 5 << QList<int>{5} << 0;
}

void ApplicationBusTest::eachActionChangesWhatThePopoverShows()
{
    QFETCH(QString, action);
    QFETCH(QString, parameter);
    QFETCH(int, shown);
    QFETCH(QList<int>, stored);
    QFETCH(int, expected);
    fixture->archive->setDays(
        {{DateText::today().toString(QStringLiteral("yyyyMMdd")),
          QStringLiteral("Today, Somewhere"), QString(), QStringLiteral("/today.jpg")}});
    fixture->archive->setResource(QStringLiteral("/today.jpg"),
                                  TestPictures::solid(Qt::magenta, {192, 108}));
    start(shown, stored);
    QCOMPARE(popoverDate(), day(shown));

    const ToolRun run = activateAction(action, parameter);
    QCOMPARE(run.error, QString());
    QCOMPARE(run.exitCode, 0);
    // Answered once done: what the popover shows has changed by then.
    QCOMPARE(popoverDate(), day(expected));
    QCOMPARE(fixture->interface->controller().shownDay(), day(expected));
    QCOMPARE(lastDesktopPicture(), pictureOf(expected));
    QCOMPARE(SharedPreferences::stringValue(Key::currentSelectedImageDate), day(expected));
    if (action == u"hide")
        QVERIFY(marks().isHidden(day(shown), {}));
}

// A pass now, with automatic download off and the schedule in its backoff after an unanswered
// pass: the archive's days are stored when the call is answered.
void ApplicationBusTest::refreshFetchesWithAutomaticDownloadOff()
{
    fixture->archive->setDays(
        {{DateText::today().toString(QStringLiteral("yyyyMMdd")),
          QStringLiteral("Today, Somewhere"), QString(), QStringLiteral("/today.jpg")}});
    fixture->archive->setResource(QStringLiteral("/today.jpg"),
                                  TestPictures::solid(Qt::magenta, {192, 108}));
    start(3, {3});
    QVERIFY(!SharedPreferences::boolValue(Key::willAutoDownloadNewImages));
    QVERIFY(!QFile::exists(pictureOf(0)));
    fixture->archive->clearRequests();

    const ToolRun run = activateAction(QStringLiteral("refresh"));
    QCOMPARE(run.error, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(pictureOf(0)));
    // The whole range of days was asked for, once.
    QCOMPARE(fixture->archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")).size(), 17);
    // Automatic change is off: the day shown stays.
    QCOMPARE(popoverDate(), day(3));

    // Unanswered, with download off: the status line says so, and no retry is armed.
    fixture->archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                               {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
    const ToolRun unanswered = activateAction(QStringLiteral("refresh"));
    QCOMPARE(unanswered.exitCode, 1);
    QVERIFY2(unanswered.error.contains(ApplicationAdaptor::notPossibleError()),
             qPrintable(unanswered.error));
    QVERIFY2(unanswered.error.contains(QStringLiteral("Can't reach the picture archive")),
             qPrintable(unanswered.error));
    QCOMPARE(fixture->cycle->scheduler().status(),
             (CycleStatus{CycleStatus::Kind::Unreachable, {}}));
    QCOMPARE(fixture->cycle->scheduler().nextRetry(), std::nullopt);
}

void ApplicationBusTest::favouriteMarksTheDayShown()
{
    start(3, {3, 5});
    const auto favourite = [] {
        return call(QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    {QStringLiteral("org.lumivale.Lumivale.Status"), QStringLiteral("Favourite")})
            .output.trimmed();
    };
    QCOMPARE(favourite(), QStringLiteral("(<false>,)"));
    QCOMPARE(activateAction(QStringLiteral("favourite")).exitCode, 0);
    QVERIFY(marks().isFavourite(day(3), {}));
    QCOMPARE(favourite(), QStringLiteral("(<true>,)"));
    // A toggle: the second call takes the mark away; the day shown stays.
    QCOMPARE(activateAction(QStringLiteral("favourite")).exitCode, 0);
    QVERIFY(!marks().isFavourite(day(3), {}));
    QCOMPARE(favourite(), QStringLiteral("(<false>,)"));
    QCOMPARE(popoverDate(), day(3));
}

void ApplicationBusTest::windowsOpen_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("window");

    const QStringList noData{QStringLiteral("@a{sv} {}")};
    QTest::newRow("Activate") << "org.freedesktop.Application.Activate" << noData << "popover";
    QTest::newRow("Open") << "org.freedesktop.Application.Open"
                          << QStringList{QStringLiteral("@as []"), QStringLiteral("@a{sv} {}")}
                          << "popover";
    const QStringList action{QStringLiteral("'%1'"), QStringLiteral("@av []"),
                             QStringLiteral("@a{sv} {}")};
    QTest::newRow("popover") << "org.freedesktop.Application.ActivateAction"
                             << QStringList{action[0].arg(QStringLiteral("popover")), action[1],
                                            action[2]}
                             << "popover";
    QTest::newRow("preferences") << "org.freedesktop.Application.ActivateAction"
                                 << QStringList{action[0].arg(QStringLiteral("preferences")),
                                                action[1], action[2]}
                                 << "preferences";
    QTest::newRow("gallery") << "org.freedesktop.Application.ActivateAction"
                             << QStringList{action[0].arg(QStringLiteral("gallery")), action[1],
                                            action[2]}
                             << "gallery";
}

void ApplicationBusTest::windowsOpen()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(QString, window);
    start(3, {3});
    QVERIFY(!fixture->interface->popover().isShown());

    const ToolRun run = call(method, arguments);
    QCOMPARE(run.error, QString());
    QCOMPARE(run.exitCode, 0);
    StatusBarViewController &controller = fixture->interface->controller();
    if (window == u"popover") {
        QVERIFY(fixture->interface->popover().isShown());
        QCOMPARE(popoverDate(), day(3));
    } else if (window == u"preferences") {
        QVERIFY(controller.preferencesWindow());
        QTRY_VERIFY(controller.preferencesWindow()->window()->isVisible());
    } else {
        QVERIFY(fixture->interface->gallery()->isWindowLoaded());
        QTRY_VERIFY(fixture->interface->gallery()->window()->isVisible());
        QCOMPARE(fixture->interface->gallery()->window()->windowTitle(),
                 QStringLiteral("Lumivale — All Pictures"));
    }
}

void ApplicationBusTest::notPossibleChangesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("message");

    QTest::newRow("earlier, from the earliest")
        << "earlier"
        << "[]" << 9 << QList<int>{3, 9} << "There is no earlier stored day";
    QTest::newRow("later, from the latest")
        << "later"
        << "[]" << 3 << QList<int>{3, 9} << "There is no later stored day";
    QTest::newRow("show, a day not stored")
        << "show" << QStringLiteral("[<'%1'>]").arg(day(4)) << 3 << QList<int>{3, 9}
        << QStringLiteral("%1 is not stored").arg(day(4));
    QTest::newRow("random, one day stored")
        << "random"
        << "[]" << 3 << QList<int>{3} << "There is no other stored day to show";
    QTest::newRow("favourite, no day shown") << "favourite"
                                             << "[]" << 3 << QList<int>{} << "No day is shown";
    QTest::newRow("today, the archive unreachable")
        << "today"
        << "[]" << 3 << QList<int>{3} << "Can't reach the picture archive";
}

void ApplicationBusTest::notPossibleChangesNothing()
{
    QFETCH(QString, action);
    QFETCH(QString, parameter);
    QFETCH(int, shown);
    QFETCH(QList<int>, stored);
    QFETCH(QString, message);
    fixture->archive->setFault(QStringLiteral("/HpImageArchive.aspx"),
                               {FakeArchive::FaultKind::CloseConnection, 0, 0, 0, {}});
    start(shown, stored);
    const QString before = fixture->interface->controller().shownDay();

    const ToolRun run = activateAction(action, parameter);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.error.contains(ApplicationAdaptor::notPossibleError()), qPrintable(run.error));
    QVERIFY2(run.error.contains(message), qPrintable(run.error));
    QCOMPARE(fixture->interface->controller().shownDay(), before);
    QCOMPARE(lastDesktopPicture(), QString());
    QVERIFY(marks().favourites({}).isEmpty());
}

void ApplicationBusTest::wrongParametersGetADBusError_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    const auto action = [](const QString &name, const QString &parameter) {
        return QStringList{QStringLiteral("call"),
                           QStringLiteral("--session"),
                           QStringLiteral("--dest"),
                           Bundle::bundleIdentifier(),
                           QStringLiteral("--object-path"),
                           path,
                           QStringLiteral("--method"),
                           QStringLiteral("org.freedesktop.Application.ActivateAction"),
                           name,
                           QStringLiteral("@av ") + parameter,
                           QStringLiteral("@a{sv} {}")};
    };
    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    QTest::newRow("show, a number") << "gdbus" << action("'show'", "[<5>]") << invalid;
    QTest::newRow("show, an object path")
        << "gdbus" << action("'show'", "[<objectpath '/2026/01/01'>]") << invalid;
    QTest::newRow("show, no date") << "gdbus" << action("'show'", "[]") << invalid;
    QTest::newRow("show, two dates")
        << "gdbus" << action("'show'", QStringLiteral("[<'%1'>, <'%1'>]").arg(day(3))) << invalid;
    QTest::newRow("show, no real date")
        << "gdbus" << action("'show'", "[<'2026-13-45'>]") << invalid;
    QTest::newRow("show, a path") << "gdbus" << action("'show'", "[<'../x'>]") << invalid;
    QTest::newRow("show, control characters")
        << "gdbus" << action("'show'", "[<'2026-01-0\\u001b'>]") << invalid;
    QTest::newRow("today, with a parameter") << "gdbus" << action("'today'", "[<'x'>]") << invalid;
    QTest::newRow("an unknown action") << "gdbus" << action("'frob'", "[]") << invalid;
    // Not the method's argument types at all: the bus's own answer.
    QTest::newRow("ActivateAction(int32)")
        << "dbus-send"
        << QStringList{QStringLiteral("--session"),
                       QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=") + Bundle::bundleIdentifier(),
                       path,
                       QStringLiteral("org.freedesktop.Application.ActivateAction"),
                       QStringLiteral("int32:5")}
        << "org.freedesktop.DBus.Error.UnknownMethod";
    QTest::newRow("Activate(string)")
        << "dbus-send"
        << QStringList{QStringLiteral("--session"),
                       QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=") + Bundle::bundleIdentifier(),
                       path,
                       QStringLiteral("org.freedesktop.Application.Activate"),
                       QStringLiteral("string:today")}
        << "org.freedesktop.DBus.Error.UnknownMethod";
}

void ApplicationBusTest::wrongParametersGetADBusError()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    start(3, {3, 9});

    const ToolRun run = tool(program, arguments);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.error.contains(error), qPrintable(run.error));
    // One line, whatever came in: no control character of the caller's reaches it raw.
    QVERIFY2(!run.error.contains(QChar(0x1b)), qPrintable(run.error));
    QCOMPARE(fixture->interface->controller().shownDay(), day(3));
    QCOMPARE(lastDesktopPicture(), QString());
    QVERIFY(!fixture->interface->popover().isShown());
}

// GetAll gives what the popover shows; a jump is told in one PropertiesChanged with the day's
// properties together.
void ApplicationBusTest::statusPropertiesAndTheirChange()
{
    start(3, {3, 9});
    const ToolRun all = call(QStringLiteral("org.freedesktop.DBus.Properties.GetAll"),
                             {QStringLiteral("org.lumivale.Lumivale.Status")});
    QCOMPARE(all.exitCode, 0);
    for (const QString &expected :
         {QStringLiteral("'Date': <'%1'>").arg(day(3)), QStringLiteral("'Title': <'Day 3'>"),
          QStringLiteral("'PicturePath': <'%1'>").arg(pictureOf(3)),
          QStringLiteral("'Favourite': <false>"), QStringLiteral("'Status': <'off'>"),
          QStringLiteral("'NextTry': <''>")})
        QVERIFY2(all.output.contains(expected), qPrintable(all.output));
    const ToolRun introspection =
        tool(QStringLiteral("gdbus"),
             {QStringLiteral("introspect"), QStringLiteral("--session"), QStringLiteral("--dest"),
              Bundle::bundleIdentifier(), QStringLiteral("--object-path"), path});
    for (const QString &expected :
         {QStringLiteral("interface org.freedesktop.Application"),
          QStringLiteral("interface org.lumivale.Lumivale.Status"),
          QStringLiteral("ActivateAction(in  s action_name,"), QStringLiteral("readonly s Date")})
        QVERIFY2(introspection.output.contains(expected), qPrintable(introspection.output));

    QProcess monitor;
    monitor.start(QStringLiteral("gdbus"),
                  {QStringLiteral("monitor"), QStringLiteral("--session"), QStringLiteral("--dest"),
                   Bundle::bundleIdentifier(), QStringLiteral("--object-path"), path});
    QVERIFY(monitor.waitForStarted());
    QString seen;
    // gdbus says when it has subscribed.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return (seen += QString::fromUtf8(monitor.readAllStandardOutput()))
                .contains(u"Monitoring");
        },
        10000));

    QCOMPARE(
        activateAction(QStringLiteral("show"), QStringLiteral("[<'%1'>]").arg(day(9))).exitCode, 0);
    const QRegularExpression changed(QStringLiteral(
        "PropertiesChanged \\('org\\.lumivale\\.Lumivale\\.Status', (\\{[^\\n]*\\})"));
    QRegularExpressionMatch match;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     seen += QString::fromUtf8(monitor.readAllStandardOutput());
                     match = changed.match(seen);
                     return match.hasMatch();
                 },
                 10000),
             qPrintable(seen));
    const QString properties = match.captured(1);
    for (const QString &expected :
         {QStringLiteral("'Date': <'%1'>").arg(day(9)), QStringLiteral("'Title': <'Day 9'>"),
          QStringLiteral("'PicturePath': <'%1'>").arg(pictureOf(9))})
        QVERIFY2(properties.contains(expected), qPrintable(properties));
    // Only what changed: the favourite mark and the status stay as they were.
    QVERIFY2(!properties.contains(u"'Favourite'") && !properties.contains(u"'Status'"),
             qPrintable(properties));
    monitor.terminate();
    monitor.waitForFinished();
}

// 1,000 ActivateAction("today") within a second, from another connection: one Today action
// runs (its two archive queries), every call is answered, and the answers are all "done".
void ApplicationBusTest::aBurstOfTodayRunsOneAction()
{
    fixture->archive->setDays(
        {{DateText::today().toString(QStringLiteral("yyyyMMdd")),
          QStringLiteral("Today, Somewhere"), QString(), QStringLiteral("/today.jpg")}});
    fixture->archive->setResource(QStringLiteral("/today.jpg"),
                                  TestPictures::solid(Qt::magenta, {192, 108}));
    // The action's first query answers late, so that the whole burst arrives while it runs.
    fixture->archive->setFault(QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=-1&cc="),
                               {FakeArchive::FaultKind::DelayHeaders, 200, 2500, 0, {}});
    start(3, {3});
    fixture->archive->clearRequests();

    QDBusConnection sender =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("burst"));
    QVERIFY(sender.isConnected());
    int answered = 0;
    int failed = 0;
    QList<QDBusPendingCallWatcher *> watchers;
    QElapsedTimer sending;
    sending.start();
    for (int i = 0; i < 1000; ++i) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            Bundle::bundleIdentifier(), path, QStringLiteral("org.freedesktop.Application"),
            QStringLiteral("ActivateAction"));
        message << QStringLiteral("today") << QVariantList() << QVariantMap();
        auto *watcher = new QDBusPendingCallWatcher(sender.asyncCall(message, 60000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [&](QDBusPendingCallWatcher *done) { ++(done->isError() ? failed : answered); });
        watchers.append(watcher);
        // Spread over the second, as a key held down or a script's loop would send them.
        if (i % 50 == 49)
            QTest::qWait(40);
    }
    qInfo("1,000 calls sent in %lld ms", sending.elapsed());
    QVERIFY(QTest::qWaitFor([&] { return answered + failed == 1000; }, 60000));
    QCOMPARE(failed, 0);
    QCOMPARE(answered, 1000);
    // One Today action: the entries of tomorrow and today, once each.
    QCOMPARE(fixture->archive->requestsFor(QStringLiteral("/HpImageArchive.aspx")).size(), 2);
    QCOMPARE(fixture->interface->controller().shownDay(), day(0));
    qDeleteAll(watchers);
    QDBusConnection::disconnectFromBus(QStringLiteral("burst"));
}

LUMIVALE_TEST_MAIN_WITH(QApplication, ApplicationBusTest)

#include "tst_applicationbus.moc"
