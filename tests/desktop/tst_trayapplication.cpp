// The built application in a real X session with a real XEmbed tray (Xvfb, openbox or XFCE's
// xfwm4 and xfdesktop, trayer), the loopback archive as its origin and the desktop picture set.
#include "ApplicationProcess.h"
#include "DateText.h"
#include "DesktopPixels.h"
#include "FakeArchive.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

using namespace std::chrono_literals;

namespace {

const QColor todayColour(200, 40, 150);

struct Window
{
    QString id;
    QRect geometry;
    QString name;
};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

std::optional<QRect> geometryOf(const QString &id)
{
    QRect rect;
    for (const QString &line : run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                               QStringLiteral("--shell"), id})
                                   .split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            rect.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            rect.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            rect.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            rect.setHeight(value.toInt());
    }
    if (rect.isEmpty())
        return std::nullopt;
    return rect;
}

// The application's mapped windows: the tray icon, and the popover while it is open.
QList<Window> visibleWindows()
{
    QList<Window> windows;
    const QStringList ids =
        run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--classname"), QStringLiteral("Lumivale")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids)
        if (const auto rect = geometryOf(id))
            windows.append(
                {id, *rect,
                 run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed()});
    return windows;
}

std::optional<Window> trayIcon()
{
    for (const Window &window : visibleWindows())
        if (window.geometry.width() <= 64 && window.geometry.top() < 28)
            return window;
    return std::nullopt;
}

std::optional<Window> popover()
{
    // The preferences window is as large, but has a title of its own.
    for (const Window &window : visibleWindows())
        if (window.geometry.width() > 200 && window.name == QLatin1String("Lumivale"))
            return window;
    return std::nullopt;
}

void clickAt(QPoint point)
{
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
         QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
         QStringLiteral("0.08"), QStringLiteral("mouseup"), QStringLiteral("1")});
}

} // namespace

class tst_TrayApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartShowsTodayOnTheDesktop();
    void clickOnTheIconTogglesThePopover();
    void clickInAnotherApplicationClosesIt();
    void closingThePreferencesLeavesThePopoverToTheNextClick_data();
    void closingThePreferencesLeavesThePopoverToTheNextClick();
    void secondStartShowsTheFirstOnesPopover();
    void activationKeepsThePopoverInPlace();
    void commandLineActionsPaintTheDesktop();

private:
    // Runs the built program with `arguments` (a second start, or a command) to its end.
    int runToEnd(const QStringList &arguments);

    QProcess *startApplication();

    FakeArchive archive;
    QList<QProcess *> processes;
    QProcess *application = nullptr;
    QString storage;
};

void tst_TrayApplication::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session tray");
    QVERIFY(QFile::exists(QStringLiteral(LUMIVALE_APPLICATION)));
    QVERIFY(archive.listen());
    const QString today = DateText::today().toString(QStringLiteral("yyyyMMdd"));
    archive.setDays({{today, QStringLiteral("Magenta sky, Testland (© Lumivale tests)"),
                      QStringLiteral("/search?q=magenta"), QStringLiteral("/today.jpg")}});
    archive.setResource(QStringLiteral("/today.jpg"), TestPictures::solid(todayColour, {640, 400}));
    storage = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
              QStringLiteral("/Lumivale");
}

void tst_TrayApplication::cleanupTestCase()
{
    for (QProcess *process : std::as_const(processes)) {
        ApplicationProcess::end(*process);
        delete process;
    }
}

QProcess *tst_TrayApplication::startApplication()
{
    auto *process = new QProcess;
    ApplicationProcess::start(*process, QStringLiteral(LUMIVALE_APPLICATION), archive.origin());
    processes.append(process);
    return process;
}

void tst_TrayApplication::firstStartShowsTodayOnTheDesktop()
{
    application = startApplication();
    QVERIFY(application->waitForStarted());

    // The icon docks in the tray at the top right.
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    const QRect icon = trayIcon()->geometry;
    QVERIFY2(icon.right() >= 1280 - 64,
             qPrintable(QStringLiteral("icon at %1,%2").arg(icon.x()).arg(icon.y())));
    // A first start opens the popover by itself, under the icon, to offer the welcome row.
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 10000);
    const QRect opened = popover()->geometry;
    QVERIFY2(opened.top() >= icon.bottom() && opened.left() <= icon.center().x() &&
                 opened.right() >= icon.center().x(),
             qPrintable(QStringLiteral("popover at %1,%2").arg(opened.x()).arg(opened.y())));

    // The Today action of a first start stores today's picture and paints it on the root.
    const QString picture =
        storage + QLatin1Char('/') + DateText::fromDate(DateText::today()) + QStringLiteral(".jpg");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(picture), 15000);
    // Polled with the event loop running: the archive lives in this process and must go on
    // answering the application's next request.
    QTRY_VERIFY_WITH_TIMEOUT(
        DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), todayColour), 15000);
    QCOMPARE(application->state(), QProcess::Running);

    // A click on the icon closes it, and it does not open by itself again.
    clickAt(icon.center());
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
}

void tst_TrayApplication::clickOnTheIconTogglesThePopover()
{
    const auto icon = trayIcon();
    QVERIFY(icon);
    QVERIFY(!popover());

    const auto clickIcon = [&icon](const char *button) {
        run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(icon->geometry.center().x()),
             QString::number(icon->geometry.center().y()), QStringLiteral("click"),
             QLatin1String(button)});
    };
    // A right click shows the icon's menu next to it, not the popover; Esc closes the menu.
    const qsizetype windows = visibleWindows().size();
    clickIcon("3");
    std::optional<Window> menu;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const Window &window : visibleWindows())
                if (window.id != icon->id && window.geometry.height() < 300)
                    menu = window;
            return menu.has_value();
        }(),
        5000);
    QVERIFY(!popover());
    QVERIFY2(menu->geometry.right() >= 1280 - 300 && menu->geometry.top() < 200,
             qPrintable(
                 QStringLiteral("menu at %1,%2").arg(menu->geometry.x()).arg(menu->geometry.y())));
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows().size(), windows, 5000);
    // A middle click does nothing.
    clickIcon("2");
    QTest::qWait(700);
    QVERIFY(!popover());
    QCOMPARE(visibleWindows().size(), windows);

    clickAt(icon->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
    const QRect open = popover()->geometry;
    // Under the icon, wholly on the screen.
    QVERIFY(open.top() >= icon->geometry.bottom());
    QVERIFY(QRect(0, 0, 1280, 1024).contains(open));

    // Its preview shows today's picture: look at the pixels of the window.
    QImage screen;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            screen = DesktopPixels::grab();
            // The preview fills a good part of the popover.
            return DesktopPixels::fillsAFifth(screen.copy(open), todayColour);
        }(),
        5000);
    const QString shots = qEnvironmentVariable("LUMIVALE_SCREENSHOTS");
    if (!shots.isEmpty())
        screen.save(shots + QStringLiteral("/tray-popover.png"));

    clickAt(icon->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
    clickAt(icon->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
}

void tst_TrayApplication::clickInAnotherApplicationClosesIt()
{
    // Another application's window, opened while the popover is closed (a new window takes
    // the focus, which counts as leaving for it): xev, which takes the focus on a click.
    clickAt(trayIcon()->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
    auto *other = new QProcess;
    processes.append(other);
    other->setStandardOutputFile(QProcess::nullDevice());
    other->start(QStringLiteral("xev"),
                 {QStringLiteral("-geometry"), QStringLiteral("300x200+100+500")});
    QVERIFY(other->waitForStarted());
    QString id;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(id = run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^Event Tester$")})
                   .section(QLatin1Char('\n'), 0, 0))
             .isEmpty(),
        5000);
    QTest::qWait(300);
    const QPoint inOther(250, 600);

    clickAt(trayIcon()->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
    // A click inside the popover (on its date) keeps it open.
    clickAt(popover()->geometry.topLeft() + QPoint(120, 25));
    QTest::qWait(500);
    QVERIFY(popover());

    // Preferences… opens the preferences window; it and clicks in it leave the popover open.
    clickAt(popover()->geometry.topLeft() + QPoint(240, 26));
    QString preferences;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(preferences = run(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), QStringLiteral("^Lumivale Preferences$")})
                            .section(QLatin1Char('\n'), 0, 0))
             .isEmpty(),
        5000);
    const auto preferencesRect = geometryOf(preferences);
    QVERIFY(preferencesRect);
    clickAt(preferencesRect->center());
    QTest::qWait(500);
    QVERIFY(popover());

    clickAt(inOther);
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);

    // The next click on the icon opens it again, and one more closes it.
    clickAt(trayIcon()->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
    QTest::qWait(500);
    QVERIFY(popover());
    clickAt(trayIcon()->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
}

void tst_TrayApplication::closingThePreferencesLeavesThePopoverToTheNextClick_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("Esc, taken by the window") << QStringLiteral("Escape");
    QTest::newRow("Alt+F4, taken by the window manager") << QStringLiteral("alt+F4");
}

// Popover, Preferences…, the preferences window closed: the popover is still open, and a click
// on the desktop closes it (it once stayed open until the icon was clicked, and under xfwm4 it
// once went with the preferences window).
void tst_TrayApplication::closingThePreferencesLeavesThePopoverToTheNextClick()
{
    QFETCH(QString, keys);
    if (keys == QLatin1String("alt+F4") && qgetenv("XDG_CURRENT_DESKTOP") == "XFCE")
        QSKIP("xfwm4 takes a request for the activation older than its own close for focus "
              "stealing, and refuses it: the popover goes with the window");
    QVERIFY(!popover());
    clickAt(trayIcon()->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
    clickAt(popover()->geometry.topLeft() + QPoint(240, 26));
    const auto preferencesShown = [] {
        return !run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Lumivale Preferences$")})
                    .trimmed()
                    .isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(preferencesShown(), 5000);

    run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    QTRY_VERIFY_WITH_TIMEOUT(!preferencesShown(), 5000);
    // Nothing happens of its own accord: a while later the popover is still there.
    QTest::qWait(500);
    QVERIFY(popover());

    clickAt(QPoint(1100, 900));
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
}

void tst_TrayApplication::secondStartShowsTheFirstOnesPopover()
{
    QVERIFY(!popover());
    QProcess *second = startApplication();
    QVERIFY(second->waitForFinished(15000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
    QCOMPARE(application->state(), QProcess::Running);
    // Still one icon in the tray.
    int icons = 0;
    for (const Window &window : visibleWindows())
        icons += window.geometry.width() <= 64;
    QCOMPARE(icons, 1);
}

int tst_TrayApplication::runToEnd(const QStringList &arguments)
{
    QProcess process;
    ApplicationProcess::start(process, QStringLiteral(LUMIVALE_APPLICATION), archive.origin(),
                              arguments);
    if (!process.waitForStarted(5000))
        return -1;
    // The archive answers from this process: the event loop turns while the program runs.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 30000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// An activation (a second start; the notification's "Show" and the command line's --popover
// take the same way) while the popover is open leaves it where it is and gives it the focus;
// while it is closed, it opens under the icon at the same place each time. (It once moved to
// the bottom of the screen and back, a pixel further left each time: 914, 913, 912, 911.)
void tst_TrayApplication::activationKeepsThePopoverInPlace()
{
    const auto icon = trayIcon();
    QVERIFY(icon);
    if (!popover())
        clickAt(icon->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
    const Window opened = *popover();
    qInfo("open under the icon at %d,%d", opened.geometry.x(), opened.geometry.y());

    for (int start = 1; start <= 3; ++start) {
        QCOMPARE(runToEnd({}), 0);
        QTest::qWait(300);
        const auto now = popover();
        QVERIFY(now);
        qInfo("after second start %d while open: %d,%d", start, now->geometry.x(),
              now->geometry.y());
        QCOMPARE(now->geometry, opened.geometry);
        QTRY_COMPARE_WITH_TIMEOUT(
            run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed(),
            opened.id, 5000);
    }

    for (int start = 1; start <= 3; ++start) {
        clickAt(icon->geometry.center());
        QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
        QCOMPARE(runToEnd({}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(popover().has_value(), 5000);
        qInfo("after second start %d while closed: %d,%d", start, popover()->geometry.x(),
              popover()->geometry.y());
        QCOMPARE(popover()->geometry, opened.geometry);
    }
    clickAt(icon->geometry.center());
    QTRY_VERIFY_WITH_TIMEOUT(!popover().has_value(), 5000);
}

// A command from the command line changes the desktop picture: the root window's pixels follow
// --show to a day stored beside today, and --today back.
void tst_TrayApplication::commandLineActionsPaintTheDesktop()
{
    const QColor yesterdayColour(40, 160, 60);
    const QString yesterday = DateText::fromDate(DateText::today().addDays(-1));
    writeFile(storage + QLatin1Char('/') + yesterday + QStringLiteral(".jpg"),
              TestPictures::solid(yesterdayColour, {640, 400}));

    QCOMPARE(runToEnd({QStringLiteral("--show"), yesterday}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), yesterdayColour),
        15000);
    QCOMPARE(runToEnd({QStringLiteral("--today")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), todayColour), 15000);
    // A day that is not stored changes nothing, and says so.
    QCOMPARE(runToEnd({QStringLiteral("--show"), QStringLiteral("2001-01-01")}), 3);
    QTest::qWait(500);
    QVERIFY(DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), todayColour));
    QCOMPARE(application->state(), QProcess::Running);
}

LUMIVALE_GUI_TEST_MAIN(tst_TrayApplication)

#include "tst_trayapplication.moc"
