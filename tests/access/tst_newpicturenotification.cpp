// The new-picture notification against notification servers. A real one: dunst in a tray
// session (Xvfb, openbox, trayer), read back with dunstctl, with the real main interface in
// this process against the loopback archive. And, for the servers that misbehave, which no
// real server does on demand, a stand-in (tests/support/notification-server-standin) on a
// private bus of the test's own: it never answers, answers garbage or too late, and signals
// what it should not.
#include "FakePassRunner.h"
#include "InterfaceFixture.h"
#include "NewPictureNotifier.h"
#include "NullWallpaperBackend.h"
#include "TestMain.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace std::chrono_literals;
using Key = SharedPreferences::Key;

namespace {

// How late a 10 ms timer on the main thread may come while a server misbehaves: the event
// loop keeps turning. Generous for a loaded machine and the sanitizer build; a blocking call
// waits for the whole reply time-out.
constexpr qint64 largestAllowedGap = 200;
constexpr auto replyTimeout = 500ms;

QByteArray dunstctl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("dunstctl"), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

int displayed()
{
    return dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).trimmed().toInt();
}

// What dunst keeps of the notifications that were closed, newest first: name -> text.
QList<QHash<QString, QString>> history()
{
    QList<QHash<QString, QString>> entries;
    const QJsonArray lists = QJsonDocument::fromJson(dunstctl({QStringLiteral("history")}))
                                 .object()
                                 .value(u"data")
                                 .toArray();
    for (const QJsonValue &list : lists) {
        for (const QJsonValue &value : list.toArray()) {
            QHash<QString, QString> entry;
            const QJsonObject fields = value.toObject();
            for (auto field = fields.begin(); field != fields.end(); ++field)
                entry.insert(field.key(),
                             field.value().toObject().value(u"data").toVariant().toString());
            entries.append(entry);
        }
    }
    return entries;
}

// Every message this process sent the server before has been handled once this returns: the
// bus keeps the order of one connection's messages.
void roundTrip()
{
    QDBusInterface server(QStringLiteral("org.freedesktop.Notifications"),
                          QStringLiteral("/org/freedesktop/Notifications"),
                          QStringLiteral("org.freedesktop.Notifications"));
    QDBusMessage reply = server.call(QStringLiteral("GetServerInformation"));
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
}

// What the bus had sent this process before has been delivered once this returns, the event
// loop turning meanwhile.
bool syncWithBus(const QDBusConnection &bus)
{
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    QDBusPendingCallWatcher watcher(bus.asyncCall(ping));
    const QDeadlineTimer deadline(10s);
    while (!watcher.isFinished() && !deadline.hasExpired())
        QTest::qWait(5);
    QTest::qWait(0);
    return watcher.isFinished() && !watcher.isError();
}

// The largest gap, in milliseconds, between two turns of a 10 ms timer on this thread during
// the object's life: how long the event loop was kept from turning.
class LoopGaps
{
public:
    LoopGaps()
    {
        clock.start();
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            const qint64 now = clock.elapsed();
            largest = std::max(largest, now - last);
            last = now;
        });
        timer.start();
    }
    qint64 largestGap() const { return std::max(largest, clock.elapsed() - last); }

private:
    QElapsedTimer clock;
    QTimer timer;
    qint64 last = 0;
    qint64 largest = 0;
};

// A session bus of the test's own, with nothing on it, and this process's connection to it.
class PrivateBus
{
public:
    PrivateBus()
    {
        QFile config(folder.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write("<busconfig><type>session</type><listen>unix:dir=" + folder.path().toUtf8() +
                     "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + config.fileName(),
                      QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (daemon.waitForReadyRead(10000))
            address = QString::fromUtf8(daemon.readLine()).trimmed();
        name = QStringLiteral("private-%1").arg(quintptr(this));
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(name);
        daemon.terminate();
        if (!daemon.waitForFinished(5000)) {
            daemon.kill();
            daemon.waitForFinished();
        }
    }
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    QDBusConnection connection() const { return QDBusConnection::connectToBus(address, name); }

    QString address;

private:
    QTemporaryDir folder;
    QProcess daemon;
    QString name;
};

// The stand-in notification server, driven a line at a time. Every wait keeps the event loop
// turning, so that the notifier under test goes on working meanwhile.
class StandInServer
{
public:
    StandInServer() = default;
    StandInServer(const StandInServer &) = delete;
    StandInServer &operator=(const StandInServer &) = delete;
    ~StandInServer()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    bool start(const QString &address, const QString &mode)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QFINDTESTDATA("../support/notification-server-standin"), {address, mode});
        return nextLine() == "ready";
    }
    // The next Notify call it got, as it recorded it; empty when none comes.
    QJsonObject nextNotification() { return QJsonDocument::fromJson(nextLine()).object(); }
    // Runs a command; true once the bus has what it sent.
    bool command(const QByteArray &line)
    {
        process.write(line + '\n');
        return nextLine() == "done";
    }

private:
    QByteArray nextLine()
    {
        const QDeadlineTimer deadline(10s);
        while (!process.canReadLine()) {
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return {};
            QTest::qWait(5);
        }
        return process.readLine().trimmed();
    }

    QProcess process;
};

// A notifier's own storage folder and settings, with stored days whose info files say what a
// row gives.
struct NotifierFixture
{
    NotifierFixture()
    {
        SharedPreferences::removeAllPreferences();
        SharedPreferences::setString(Key::downloadedImagesStoragePath, folder.path());
        SharedPreferences::setBool(Key::willNotifyNewPicture, true);
    }
    ~NotifierFixture() { SharedPreferences::removeAllPreferences(); }

    // Stores `date` with its info file; a null title leaves the member out.
    void storeDay(const QString &date, const QString &title, const QString &copyright)
    {
        QJsonObject image{
            {QStringLiteral("startdate"), QString(date).remove(u'-')},
            {QStringLiteral("url"), QStringLiteral("/picture.jpg")},
            {QStringLiteral("copyright"), copyright},
            {QStringLiteral("copyrightlink"), QStringLiteral("https://example.com/")}};
        if (!title.isNull())
            image.insert(QStringLiteral("title"), title);
        writeFile(BingPictureManager::infoFilePath(folder.path(), date, {}),
                  QJsonDocument(QJsonObject{{QStringLiteral("images"), QJsonArray{image}}})
                      .toJson(QJsonDocument::Compact));
        writeFile(BingPictureManager::imageFilePath(folder.path(), date, {}),
                  TestPictures::solid(Qt::darkGreen, {64, 36}));
    }

    // A download pass that stored `date` has ended.
    static void tell(NewPictureNotifier &notifier, const QString &date)
    {
        FetchReport report;
        report.downloadPass = true;
        report.queried = true;
        report.storedDays = {date};
        notifier.notifyOfNewDay(report);
    }

    // Every file of the storage folder and the settings file, with what it holds.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        QStringList paths{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/Lumivale/Lumivale.conf")};
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            paths.append(folder.filePath(name));
        for (const QString &path : std::as_const(paths)) {
            QFile file(path);
            files.insert(path,
                         file.open(QIODevice::ReadOnly)
                             ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                             : QByteArray("<unreadable>"));
        }
        return files;
    }

    QTemporaryDir folder;
    OfflinePictureManager offline;
};

} // namespace

class NewPictureNotificationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aNewDayIsToldOnceAndShowOpensThePopover();
    void nothingIsToldUnlessAsked();
    void withoutAServerNothingHappens();
    void textsArriveAsPlainText_data();
    void textsArriveAsPlainText();
    void aMisbehavingServerCostsNothing_data();
    void aMisbehavingServerCostsNothing();
    void onlyTheServersOwnSignalsCount();

private:
    void serve(const QList<QDate> &days);
    bool passEnds();

    std::unique_ptr<InterfaceFixture> fixture;
    QDate today;
    qsizetype historyBefore = 0;
};

void NewPictureNotificationTest::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session notifications");
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.Notifications")));
    today = DateText::today();
}

void NewPictureNotificationTest::init()
{
    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE(displayed(), 0);
    // dunst keeps what earlier tests closed; what counts is what comes after.
    historyBefore = history().size();
    fixture = std::make_unique<InterfaceFixture>();
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, true);
}

void NewPictureNotificationTest::cleanup()
{
    fixture.reset();
}

void NewPictureNotificationTest::serve(const QList<QDate> &days)
{
    QList<FakeArchive::Day> list;
    for (QDate day : days) {
        const QString path = QStringLiteral("/%1.jpg").arg(day.toString(Qt::ISODate));
        list.append({day.toString(QStringLiteral("yyyyMMdd")),
                     QStringLiteral("Sun & Sea %1, Test & <i>land</i> (© Lumivale tests)")
                         .arg(day.toString(Qt::ISODate)),
                     QStringLiteral("/search?q=%1").arg(day.day()), path});
        fixture->archive->setResource(path, TestPictures::solid(Qt::darkMagenta, {320, 180}));
    }
    fixture->archive->setDays(list);
}

bool NewPictureNotificationTest::passEnds()
{
    QSignalSpy finished(&fixture->interface->controller(), &StatusBarViewController::fetchFinished);
    if (!finished.wait(30000))
        return false;
    return finished.first().first().value<FetchReport>().downloadPass;
}

void NewPictureNotificationTest::aNewDayIsToldOnceAndShowOpensThePopover()
{
    SharedPreferences::setBool(Key::willNotifyNewPicture, true);
    const QDate yesterday = today.addDays(-1);
    const QDate before = today.addDays(-2);
    fixture->storeDay(before);
    serve({yesterday, before, today.addDays(-3)});
    // The remembered day shows at start-up; the first pass follows at once and brings
    // yesterday, newer than anything stored.
    fixture->start(before, InterfaceFixture::Cycle::With);
    QSignalSpy showRequested(&fixture->cycle->notifier(), &NewPictureNotifier::showRequested);
    QVERIFY(passEnds());
    QTRY_COMPARE(displayed(), 1);

    // "Show" (the notification's own action) asks for the day it announced, and opens the
    // popover.
    Popover &popover = fixture->interface->popover();
    QVERIFY(!popover.isVisible());
    dunstctl({QStringLiteral("action"), QStringLiteral("0")});
    QTRY_VERIFY(popover.isVisible());
    QVERIFY(fixture->interface->delegate().statusBarView()->isPopoverOpen());
    QCOMPARE(showRequested.count(), 1);
    QCOMPARE(showRequested.first().first().toString(), DateText::fromDate(yesterday));
    // The popover shows that day, not the one it showed before, and so does the desktop.
    QCOMPARE(fixture->interface->controller().shownDay(), DateText::fromDate(yesterday));
    ControllerFixture::waitForDesktop(fixture->interface->controller());
    QCOMPARE(fixture->backend.calls.last().picture,
             BingPictureManager::imageFilePath(fixture->folder.path(),
                                               DateText::fromDate(yesterday), {}));

    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE(history().size(), historyBefore + 1);
    const QHash<QString, QString> told = history().first();
    QCOMPARE(told.value(QStringLiteral("appname")), QStringLiteral("Lumivale"));
    QCOMPARE(told.value(QStringLiteral("summary")),
             QStringLiteral("New picture for %1").arg(yesterday.toString(Qt::ISODate)));
    // The body is markup to the server: the description goes as text in it. These days have
    // only the archive's placeholder title, which is no title.
    QCOMPARE(told.value(QStringLiteral("body")),
             QStringLiteral("Sun &amp; Sea %1\nTest &amp; &lt;i&gt;land&lt;/i&gt;\n"
                            "© Lumivale tests")
                 .arg(yesterday.toString(Qt::ISODate)));
    // What the server shows, as its markup: the summary, the body's lines as text.
    QCOMPARE(told.value(QStringLiteral("message")),
             QStringLiteral("<b>New picture for %1</b>\nSun &amp; Sea %1\n"
                            "Test &amp; &lt;i&gt;land&lt;/i&gt;\n© Lumivale tests")
                 .arg(yesterday.toString(Qt::ISODate)));
    // The day's picture is the notification's image.
    QCOMPARE(told.value(QStringLiteral("icon_path")),
             QFileInfo(BingPictureManager::imageFilePath(fixture->folder.path(),
                                                         DateText::fromDate(yesterday), {}))
                 .absoluteFilePath());

    // The next pass stores nothing new: nothing more is told.
    fixture->interface->controller().downloadWallpapers();
    QVERIFY(passEnds());
    roundTrip();
    QCOMPARE(displayed(), 0);
    QCOMPARE(history().size(), historyBefore + 1);

    // Days that only fill a gap before the newest are no news either.
    serve({yesterday, before, today.addDays(-3), today.addDays(-4)});
    QFile::remove(BingPictureManager::imageFilePath(fixture->folder.path(),
                                                    DateText::fromDate(today.addDays(-3)), {}));
    fixture->interface->controller().downloadWallpapers();
    QVERIFY(passEnds());
    roundTrip();
    QCOMPARE(displayed(), 0);
}

// The box is off until the user ticks it.
void NewPictureNotificationTest::nothingIsToldUnlessAsked()
{
    serve({today, today.addDays(-1)});
    fixture->storeDay(today.addDays(-1));
    fixture->start(today.addDays(-1), InterfaceFixture::Cycle::With);
    QVERIFY(passEnds());
    QVERIFY(QFile::exists(
        BingPictureManager::imageFilePath(fixture->folder.path(), DateText::fromDate(today), {})));
    roundTrip();
    QCOMPARE(displayed(), 0);
    QCOMPARE(history().size(), historyBefore);
}

// A bus of its own with no notification server on it, none to start either: the pass goes on
// and nothing is said, not even a warning.
void NewPictureNotificationTest::withoutAServerNothingHappens()
{
    PrivateBus bare;
    QVERIFY(!bare.address.isEmpty());
    QDBusConnection bus = bare.connection();
    QVERIFY(bus.isConnected());
    QVERIFY(!bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")));

    SharedPreferences::setBool(Key::willNotifyNewPicture, true);
    fixture->storeDay(today);
    fixture->start(today);
    NewPictureNotifier notifier(fixture->interface->controller().pictureManager(), bus);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    NotifierFixture::tell(notifier, DateText::fromDate(today));
    // The server's absence comes back as an error reply, and goes no further.
    QVERIFY(syncWithBus(bus));
}

// Texts of the archive as the server gets them: plain text in markup, cut where they would
// fill the screen. The same through dunst and through the stand-in, which records exactly
// what it got. An empty `body` row checks the cut's rules instead: at most the limit, ending
// in "…", the start of the text.
void NewPictureNotificationTest::textsArriveAsPlainText_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("body"); // as the server gets it

    const QString emoji = QStringLiteral("😀");
    const QString family = QStringLiteral("👨\u200D👩\u200D👧");
    for (const QString &server : {QStringLiteral("dunst"), QStringLiteral("stand-in")}) {
        const auto row = [&server](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(server), name) << server;
        };
        row("markup") << QStringLiteral("<b>Bold</b> & <i>x</i>")
                      << QStringLiteral("<b>&amp;<a href=\"https://example.com/?a=1\">link</a> "
                                        "here, Somewhere (© <u>A&B</u>)")
                      << QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;i&gt;x&lt;/i&gt;\n"
                                        "&lt;b&gt;&amp;amp;&lt;a href=&quot;https://example.com/"
                                        "?a=1&quot;&gt;link&lt;/a&gt; here\nSomewhere\n"
                                        "© &lt;u&gt;A&amp;B&lt;/u&gt;");
        row("no title") << QString() << QStringLiteral("A lake, Somewhere (© Someone)")
                        << QStringLiteral("A lake\nSomewhere\n© Someone");
        // The archive gives "Info" where a day has no title of its own.
        row("the archive's placeholder title")
            << QStringLiteral("Info") << QStringLiteral("A lake, Somewhere (© Someone)")
            << QStringLiteral("A lake\nSomewhere\n© Someone");
        row("right to left") << QStringLiteral("מצפה רמון")
                             << QStringLiteral("מכתש רמון, ישראל (© צלם)")
                             << QStringLiteral("מצפה רמון\nמכתש רמון\nישראל\n© צלם");
        row("control characters") << QStringLiteral("Title\x07 \x1b[31mred")
                                  << QStringLiteral("Bell\x07 and \x9b"
                                                    "1m, Somewhere\x7f")
                                  << QStringLiteral("Title [31mred\nBell and 1m\nSomewhere");
        row("a megabyte of description")
            << QStringLiteral("Big") << QStringLiteral("Somewhere far away ").repeated(55189)
            << QString();
        // The cut's place falls inside a pair, a cluster, or an accented letter: it goes
        // before it.
        row("a surrogate pair at the cut")
            << QString() << QStringLiteral("x").repeated(998) + emoji.repeated(3)
            << QStringLiteral("x").repeated(998) + QStringLiteral("…");
        row("a joined emoji at the cut")
            << QString() << QStringLiteral("y").repeated(995) + family + QStringLiteral("tail")
            << QStringLiteral("y").repeated(995) + QStringLiteral("…");
        row("an accent at the cut")
            << QString() << QStringLiteral("e").repeated(999) + QStringLiteral("\u0301 tail")
            << QStringLiteral("e").repeated(998) + QStringLiteral("…");
        row("markup at the cut") << QString()
                                 << QStringLiteral("z").repeated(996) + QStringLiteral("<&>\"'")
                                 << QStringLiteral("z").repeated(996) +
                                        QStringLiteral("&lt;&amp;&gt;…");
    }
}

void NewPictureNotificationTest::textsArriveAsPlainText()
{
    QFETCH(QString, server);
    QFETCH(QString, title);
    QFETCH(QString, copyright);
    QFETCH(QString, body);
    fixture.reset();
    NotifierFixture store;
    const QString date = QStringLiteral("2026-12-27");
    store.storeDay(date, title, copyright);

    QString summaryGot;
    QString bodyGot;
    if (server == u"dunst") {
        NewPictureNotifier notifier(store.offline.manager);
        NotifierFixture::tell(notifier, date);
        QTRY_COMPARE(displayed(), 1);
        dunstctl({QStringLiteral("close-all")});
        QTRY_COMPARE(history().size(), historyBefore + 1);
        summaryGot = history().first().value(QStringLiteral("summary"));
        bodyGot = history().first().value(QStringLiteral("body"));
    } else {
        PrivateBus bus;
        StandInServer standIn;
        QVERIFY(standIn.start(bus.address, QStringLiteral("answer")));
        NewPictureNotifier notifier(store.offline.manager, bus.connection());
        NotifierFixture::tell(notifier, date);
        const QJsonObject got = standIn.nextNotification();
        QCOMPARE(got.value(u"app").toString(), QStringLiteral("Lumivale"));
        summaryGot = got.value(u"summary").toString();
        bodyGot = got.value(u"body").toString();
    }

    // Only the date: nothing from the archive is in the summary.
    QCOMPARE(summaryGot, QStringLiteral("New picture for 2026-12-27"));
    if (!body.isEmpty()) {
        QCOMPARE(bodyGot, body);
    } else {
        QVERIFY(bodyGot.size() <= NewPictureNotifier::bodyLimit);
        QVERIFY(bodyGot.size() > NewPictureNotifier::bodyLimit - 20);
        QVERIFY(bodyGot.endsWith(QStringLiteral("…")));
        QVERIFY((title + u'\n' + copyright).startsWith(bodyGot.chopped(1)));
    }
    QVERIFY(QStringView(bodyGot).isValidUtf16());
}

// A server that never answers, answers garbage, or answers after the time-out: the event loop
// keeps turning all along, nothing is shown or written, and the next honest answer is taken
// as if nothing had happened: no id of the garbage is replaced, no signal about it counts.
void NewPictureNotificationTest::aMisbehavingServerCostsNothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("never answers") << QStringLiteral("silent");
    QTest::newRow("a string for the id") << QStringLiteral("wrong-type");
    QTest::newRow("an id and more") << QStringLiteral("two-values");
    QTest::newRow("an error") << QStringLiteral("error");
    QTest::newRow("after the time-out") << QStringLiteral("late");
}

void NewPictureNotificationTest::aMisbehavingServerCostsNothing()
{
    QFETCH(QString, mode);
    fixture.reset();
    NotifierFixture store;
    store.storeDay(QStringLiteral("2026-12-27"), QStringLiteral("Title"),
                   QStringLiteral("A lake, Somewhere"));
    PrivateBus bus;
    StandInServer standIn;
    QVERIFY(standIn.start(bus.address, mode));
    NewPictureNotifier notifier(store.offline.manager, bus.connection());
    notifier.setReplyTimeout(replyTimeout);
    QSignalSpy showRequested(&notifier, &NewPictureNotifier::showRequested);
    const QMap<QString, QByteArray> before = store.snapshot();
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    {
        LoopGaps gaps;
        NotifierFixture::tell(notifier, QStringLiteral("2026-12-27"));
        QCOMPARE(standIn.nextNotification().value(u"mode").toString(), mode);
        // Past the time-out; a late server answers only then.
        QTest::qWait(int(replyTimeout.count()) * 2);
        if (mode == u"late")
            QVERIFY(standIn.command("reply"));
        // Signals about what it gave, or said it gave ("42"), count for nothing.
        QVERIFY(standIn.command("action 1 default"));
        QVERIFY(standIn.command("action 42 default"));
        QVERIFY(syncWithBus(bus.connection()));
        qInfo("%s: the event loop's largest gap %lld ms", QTest::currentDataTag(),
              qlonglong(gaps.largestGap()));
        QVERIFY2(
            gaps.largestGap() <= largestAllowedGap,
            qPrintable(
                QStringLiteral("the event loop stood still for %1 ms").arg(gaps.largestGap())));
    }
    QCOMPARE(showRequested.count(), 0);
    QCOMPARE(store.snapshot(), before);

    // The server mends its ways: its next notification replaces nothing and its "Show" opens
    // the day it announced.
    QVERIFY(standIn.command("mode answer"));
    store.storeDay(QStringLiteral("2026-12-28"), QStringLiteral("Title"),
                   QStringLiteral("A lake, Somewhere"));
    NotifierFixture::tell(notifier, QStringLiteral("2026-12-28"));
    const QJsonObject honest = standIn.nextNotification();
    QCOMPARE(honest.value(u"replaces").toInt(-1), 0);
    QVERIFY(syncWithBus(bus.connection()));
    QVERIFY(
        standIn.command("action " + QByteArray::number(honest.value(u"id").toInt()) + " default"));
    QTRY_COMPARE(showRequested.count(), 1);
    QCOMPARE(showRequested.first().first().toString(), QStringLiteral("2026-12-28"));
}

// Only the server that answered, about the notification it gave us, and only "Show": signals
// from another connection, of another shape, about another notification or a closed one
// change nothing.
void NewPictureNotificationTest::onlyTheServersOwnSignalsCount()
{
    fixture.reset();
    NotifierFixture store;
    store.storeDay(QStringLiteral("2026-12-27"), QStringLiteral("Title"), QStringLiteral("A lake"));
    PrivateBus bus;
    StandInServer standIn;
    QVERIFY(standIn.start(bus.address, QStringLiteral("answer")));
    NewPictureNotifier notifier(store.offline.manager, bus.connection());
    QSignalSpy showRequested(&notifier, &NewPictureNotifier::showRequested);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    LoopGaps gaps;

    NotifierFixture::tell(notifier, QStringLiteral("2026-12-27"));
    QCOMPARE(standIn.nextNotification().value(u"id").toInt(), 1);
    QVERIFY(syncWithBus(bus.connection()));
    for (const QByteArray &stranger :
         {QByteArray("spoof 1 default"), QByteArray("bad-action"), QByteArray("action 2 default"),
          QByteArray("action 1 other")}) {
        QVERIFY(standIn.command(stranger));
        QVERIFY(syncWithBus(bus.connection()));
        QVERIFY2(showRequested.isEmpty(), stranger.constData());
    }
    QVERIFY(standIn.command("action 1 default"));
    QTRY_COMPARE(showRequested.count(), 1);
    QCOMPARE(showRequested.first().first().toString(), QStringLiteral("2026-12-27"));

    // Once closed, its action is gone, and the next notification replaces nothing.
    QVERIFY(standIn.command("closed 1"));
    QVERIFY(standIn.command("action 1 default"));
    QVERIFY(syncWithBus(bus.connection()));
    QCOMPARE(showRequested.count(), 1);
    store.storeDay(QStringLiteral("2026-12-28"), QStringLiteral("Title"), QStringLiteral("A lake"));
    NotifierFixture::tell(notifier, QStringLiteral("2026-12-28"));
    QCOMPARE(standIn.nextNotification().value(u"replaces").toInt(-1), 0);
    qInfo("the event loop's largest gap %lld ms", qlonglong(gaps.largestGap()));
    QVERIFY2(
        gaps.largestGap() <= largestAllowedGap,
        qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(gaps.largestGap())));
}

LUMIVALE_TEST_MAIN_WITH(QApplication, NewPictureNotificationTest)

#include "tst_newpicturenotification.moc"
