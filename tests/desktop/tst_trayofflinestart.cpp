// A first start offline, in a real X session with a real tray (Xvfb, openbox, trayer): the
// application starts with NetworkManager saying the network is down and nothing listening at
// the archive's address. Five seconds later the archive starts, then the network comes up, and
// today's picture must reach the root window within five seconds of that signal. NetworkManager
// is a stand-in on the session's private system bus (none can run here); it is started before
// the application, as the real one runs before any login.
#include "ApplicationProcess.h"
#include "DateText.h"
#include "DesktopPixels.h"
#include "FakeArchive.h"
#include "StandInProcess.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>

using namespace std::chrono_literals;

namespace {

const QColor todayColour(240, 170, 20);

QString run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The application's mapped windows wider than an icon: the popover.
bool popoverOpen()
{
    for (const QString &id : run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--classname"), QStringLiteral("Lumivale")})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString shell =
            run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        for (const QString &line : shell.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("WIDTH=")) && line.mid(6).toInt() > 200)
                return true;
    }
    return false;
}

} // namespace

class tst_TrayOfflineStart : public QObject
{
    Q_OBJECT

private slots:
    void todayArrivesWhenTheNetworkComesUp();
};

void tst_TrayOfflineStart::todayArrivesWhenTheNetworkComesUp()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session tray");
    QVERIFY(!qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"));
    StandInProcess networkManager;
    QVERIFY(networkManager.start(QStringLiteral(LUMIVALE_NETWORKMANAGER_STANDIN),
                                 {QStringLiteral("20")}));
    // An address where nothing listens yet.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);

    QProcess application;
    ApplicationProcess::start(application, QStringLiteral(LUMIVALE_APPLICATION), origin);
    QVERIFY(application.waitForStarted());
    const auto end = qScopeGuard([&application] { ApplicationProcess::end(application); });

    // The first start opens the popover by itself; offline it shows the hint and status line.
    QTRY_VERIFY_WITH_TIMEOUT(popoverOpen(), 15000);
    const QString shots = qEnvironmentVariable("LUMIVALE_SCREENSHOTS");
    QTest::qWait(5000);
    if (!shots.isEmpty())
        DesktopPixels::grab().save(shots + QStringLiteral("/offline-first-start.png"));
    QVERIFY(!DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), todayColour));

    FakeArchive archive;
    archive.setDays({{DateText::today().toString(QStringLiteral("yyyyMMdd")),
                      QStringLiteral("Amber dunes, Testland (© Lumivale tests)"),
                      QStringLiteral("/search?q=amber"), QStringLiteral("/today.jpg")}});
    archive.setResource(QStringLiteral("/today.jpg"), TestPictures::solid(todayColour, {640, 400}));
    QVERIFY(archive.listen(port));

    QElapsedTimer sinceSignal;
    networkManager.send("state 70");
    sinceSignal.start();
    // Polled with the event loop running: the archive lives in this process.
    QTRY_VERIFY_WITH_TIMEOUT(
        DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), todayColour), 5000);
    qInfo("network up to today's picture on the root window: %lld ms", sinceSignal.elapsed());
    if (!shots.isEmpty())
        DesktopPixels::grab().save(shots + QStringLiteral("/offline-then-online.png"));
    QCOMPARE(application.state(), QProcess::Running);
}

LUMIVALE_GUI_TEST_MAIN(tst_TrayOfflineStart)

#include "tst_trayofflinestart.moc"
