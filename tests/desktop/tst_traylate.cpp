// Started where no tray runs yet (as at login, before the panel), the application keeps its
// daily cycle and docks its icon once a tray appears.
#include "ApplicationProcess.h"
#include "DateText.h"
#include "DesktopPixels.h"
#include "FakeArchive.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

namespace {

// Runs the built application where no tray exists, checks that it stores and paints today's
// picture all the same, then starts trayer and waits for the icon. The application is watched from
// outside: xdotool's text becomes rectangles, and their width alone tells the icon from the
// popover. The archive answers from this process, so the long waits are polling ones that keep the
// event loop turning. The tray must start last, since the earlier checks depend on its absence.
const QColor todayColour(30, 160, 90);

// Exit code and timeout are not reported: a failed call just gives empty or partial text. The
// polling callers then see no window and ask again. The wait blocks the event loop, so calls
// should stay short.
QString run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The application's mapped windows: the icon once docked, the popover while it is open.
QList<QRect> visibleWindows()
{
    QList<QRect> windows;
    // Skipping empty parts drops the piece after the last newline, which would otherwise be
    // queried as a window with an empty id.
    for (const QString &id : run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--classname"), QStringLiteral("Lumivale")})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QRect rect;
        for (const QString &line :
             run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                 .split(QLatin1Char('\n'))) {
            // "WIDTH=24" gives 24. Lines with other keys match no prefix below and are ignored.
            // Moving keeps the size and resizing keeps the top left corner, so the order of the
            // lines does not matter.
            const int value = line.section(QLatin1Char('='), 1).toInt();
            if (line.startsWith(QLatin1String("X=")))
                rect.moveLeft(value);
            else if (line.startsWith(QLatin1String("Y=")))
                rect.moveTop(value);
            else if (line.startsWith(QLatin1String("WIDTH=")))
                rect.setWidth(value);
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                rect.setHeight(value);
        }
        windows.append(rect);
    }
    return windows;
}

bool iconDocked()
{
    for (const QRect &window : visibleWindows())
        if (window.width() <= 64)
            return true;
    return false;
}

// Gives the first window wider than 200, or nothing while the popover is closed. Widths from 65 to
// 200 count as neither icon nor popover.
std::optional<QRect> popover()
{
    for (const QRect &window : visibleWindows())
        if (window.width() > 200)
            return window;
    return std::nullopt;
}

} // namespace

class tst_TrayLate : public QObject
{
    Q_OBJECT

private slots:
    // One test holds all the steps, because the same running process has to live through both the
    // time without a tray and its arrival.
    void docksWhenATrayAppears();
};

void tst_TrayLate::docksWhenATrayAppears()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session tray with LUMIVALE_SESSION_NO_TRAY=1");
    FakeArchive archive;
    QVERIFY(archive.listen());
    archive.setDays(
        {{DateText::today().toString(QStringLiteral("yyyyMMdd")),
          QStringLiteral("Green, Somewhere"), QString(), QStringLiteral("/today.jpg")}});
    archive.setResource(QStringLiteral("/today.jpg"), TestPictures::solid(todayColour, {640, 400}));

    QProcess application;
    ApplicationProcess::start(application, QStringLiteral(LUMIVALE_APPLICATION), archive.origin());
    QVERIFY(application.waitForStarted());

    // No tray: the first start's Today action still stores and shows today.
    const QString picture = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                            QStringLiteral("/Lumivale/") + DateText::fromDate(DateText::today()) +
                            QStringLiteral(".jpg");
    // The file is awaited before the pixels, so a failure tells storing from painting.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(picture), 15000);
    // The picture is one solid colour, so a single pixel is enough to recognise it.
    QTRY_VERIFY_WITH_TIMEOUT(
        DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), todayColour), 15000);
    QVERIFY(!iconDocked());
    QCOMPARE(application.state(), QProcess::Running);
    // With no icon to hang from, the first start's popover opened at the top right.
    const auto open = popover();
    // Checked before the value is dereferenced below. There is no waiting here: the popover must
    // already be open by the time the picture is painted.
    QVERIFY(open);
    // right() is left + width - 1, so a window flush with the edge of the 1280 wide screen gives
    // 1279, well above the limit of 1216.
    QVERIFY2(open->top() < 64 && open->right() > 1280 - 64,
             qPrintable(QStringLiteral("popover at %1,%2").arg(open->x()).arg(open->y())));

    // If a later check fails, the function returns before the calls that end both processes;
    // QProcess's destructor then kills whichever still runs.
    QProcess tray;
    tray.start(QStringLiteral("trayer"),
               {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                QStringLiteral("--height"), QStringLiteral("28"), QStringLiteral("--SetDockType"),
                QStringLiteral("true"), QStringLiteral("--SetPartialStrut"),
                QStringLiteral("true")});
    QVERIFY(tray.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(iconDocked(), 15000);

    // The application goes first, so it does not see its tray vanish while shutting down.
    ApplicationProcess::end(application);
    ApplicationProcess::end(tray);
}

LUMIVALE_GUI_TEST_MAIN(tst_TrayLate)

#include "tst_traylate.moc"
