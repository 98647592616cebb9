// The new-picture notification against a real notification server: dunst in a tray session
// (Xvfb, openbox, trayer), read back with dunstctl. The real main interface runs in this
// process against the loopback archive, with a real storage folder and settings file.
#include "InterfaceFixture.h"
#include "NewPictureNotifier.h"
#include "TestMain.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using Key = SharedPreferences::Key;

namespace {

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
    QVERIFY(passEnds());
    QTRY_COMPARE(displayed(), 1);

    // "Show" (the notification's own action) opens the popover.
    Popover &popover = fixture->interface->popover();
    QVERIFY(!popover.isVisible());
    dunstctl({QStringLiteral("action"), QStringLiteral("0")});
    QTRY_VERIFY(popover.isVisible());
    QVERIFY(fixture->interface->delegate().statusBarView()->isPopoverOpen());

    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE(history().size(), historyBefore + 1);
    const QHash<QString, QString> told = history().first();
    QCOMPARE(told.value(QStringLiteral("appname")), QStringLiteral("Lumivale"));
    QCOMPARE(told.value(QStringLiteral("summary")),
             QStringLiteral("Sun & Sea %1").arg(yesterday.toString(Qt::ISODate)));
    // The body is markup to the server: the description goes as text in it.
    QCOMPARE(told.value(QStringLiteral("body")),
             QStringLiteral("Test &amp; &lt;i&gt;land&lt;/i&gt;\n© Lumivale tests"));
    // What the server shows, as its markup: the summary, the description's lines as text.
    QCOMPARE(told.value(QStringLiteral("message")),
             QStringLiteral("<b>Sun &amp; Sea %1</b>\nTest &amp; &lt;i&gt;land&lt;/i&gt;\n"
                            "© Lumivale tests")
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
    QTemporaryDir bare;
    QFile config(bare.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        "<busconfig><type>session</type><listen>unix:dir=" + bare.path().toUtf8() +
        "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
        "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    QVERIFY(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("bare"));
        QVERIFY(bus.isConnected());
        QVERIFY(
            !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")));

        SharedPreferences::setBool(Key::willNotifyNewPicture, true);
        fixture->storeDay(today);
        fixture->start(today);
        NewPictureNotifier notifier(fixture->interface->controller().pictureManager(), bus);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        FetchReport report;
        report.downloadPass = true;
        report.queried = true;
        report.storedDays = {DateText::fromDate(today)};
        notifier.notifyOfNewDay(report);
        // The server's absence comes back as an error reply, and goes no further.
        QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
        QCOMPARE(bus.call(ping).type(), QDBusMessage::ReplyMessage);
        QTest::qWait(0);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("bare"));
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(5000));
}

LUMIVALE_TEST_MAIN_WITH(QApplication, NewPictureNotificationTest)

#include "tst_newpicturenotification.moc"
