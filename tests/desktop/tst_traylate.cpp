// Started where no tray runs yet (as at login, before the panel), the application keeps its
// daily cycle and docks its icon once a tray appears.
#include "DateText.h"
#include "DesktopPixels.h"
#include "FakeArchive.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QColor todayColour(30, 160, 90);

bool iconDocked()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--classname"), QStringLiteral("Lumivale")});
    search.waitForFinished(5000);
    return !search.readAllStandardOutput().trimmed().isEmpty();
}

void end(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

class tst_TrayLate : public QObject
{
    Q_OBJECT

private slots:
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMIVALE_ARCHIVE_ORIGIN"), archive.origin());
    environment.insert(QStringLiteral("LUMIVALE_PICTURE_ORIGIN"), archive.origin());
    application.setProcessEnvironment(environment);
    application.setProcessChannelMode(QProcess::ForwardedChannels);
    application.start(QStringLiteral(LUMIVALE_APPLICATION), {});
    QVERIFY(application.waitForStarted());

    // No tray: the first start's Today action still stores and shows today.
    const QString picture = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                            QStringLiteral("/Lumivale/") + DateText::fromDate(DateText::today()) +
                            QStringLiteral(".jpg");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(picture), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        DesktopPixels::looksLike(DesktopPixels::grab().pixelColor(640, 512), todayColour), 15000);
    QVERIFY(!iconDocked());
    QCOMPARE(application.state(), QProcess::Running);

    QProcess tray;
    tray.start(QStringLiteral("trayer"),
               {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                QStringLiteral("--height"), QStringLiteral("28"), QStringLiteral("--SetDockType"),
                QStringLiteral("true"), QStringLiteral("--SetPartialStrut"),
                QStringLiteral("true")});
    QVERIFY(tray.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(iconDocked(), 15000);

    end(application);
    end(tray);
}

LUMIVALE_GUI_TEST_MAIN(tst_TrayLate)

#include "tst_traylate.moc"
