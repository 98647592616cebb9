// sway headless with two outputs: the real swaymsg and swaybg, read back with grim.
#include "DesktopPixels.h"
#include "PictureFolder.h"
#include "ScopedPath.h"
#include "TestMain.h"
#include "sway/SwayWallpaperBackend.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

// Checks the wallpaper backend against a live two-output session, judging by the pixels on screen
// as well as by the returned result. initTestCase fills `screens` once and the other tests pick
// their output from it by index, so nothing works without it. Each test writes its pictures into
// the shared folder and hands them to a backend of its own. An output keeps its picture from one
// test to the next, so a test that needs a known starting picture sets one first.
class tst_SwayDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screensAreSwaysOutputs();
    void eachOutputShowsItsPicture();
    void awkwardPathsReachSway_data();
    void awkwardPathsReachSway();
    void pathsSwayCannotTakeFail();
    void unusableFileChangesNothing();
    void missingToolFails();

private:
    PictureFolder folder;
    QList<DesktopScreen> screens;
};

void tst_SwayDesktop::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session sway");
    QVERIFY(folder.isValid());
    // As the applier asks: the listed screens, then the backend's own names for them.
    SwayWallpaperBackend backend;
    screens = backend.beginJob(backend.screens());
    // Later tests call at(0) and at(1) unchecked. A failure here makes Qt Test skip them, so the
    // index is not reached with a shorter list.
    QCOMPARE(screens.size(), 2);
}

void tst_SwayDesktop::screensAreSwaysOutputs()
{
    // The first output covers x 0 to 1023 and the second starts at 1024, so the two regions whose
    // pixels are compared never overlap.
    QCOMPARE(screens.at(0), (DesktopScreen{QStringLiteral("HEADLESS-1"), QRect(0, 0, 1024, 768)}));
    QCOMPARE(screens.at(1),
             (DesktopScreen{QStringLiteral("HEADLESS-2"), QRect(1024, 0, 1024, 768)}));
    // Under Wayland Qt names the outputs the same way.
    QStringList qtNames;
    const QList<QScreen *> qtScreens = QGuiApplication::screens();
    for (const QScreen *screen : qtScreens)
        qtNames << screen->name();
    // Qt's order of screens is not part of the check; sorting makes the comparison hold either way
    // round.
    qtNames.sort();
    QCOMPARE(qtNames, (QStringList{QStringLiteral("HEADLESS-1"), QStringLiteral("HEADLESS-2")}));
}

void tst_SwayDesktop::eachOutputShowsItsPicture()
{
    SwayWallpaperBackend backend;
    const QString red = folder.picture(QStringLiteral("red.jpg"), Qt::red);
    const QString blue = folder.picture(QStringLiteral("blue.jpg"), Qt::blue);
    QVERIFY(backend.setPicture(screens.at(0), red));
    QVERIFY(backend.setPicture(screens.at(1), blue));
    QString shown;
    // Both outputs are compared only after both calls, so a second call that also repainted the
    // first output would show up as blue where red is expected.
    QVERIFY2(DesktopPixels::waitFor(
                 {{screens.at(0).geometry, Qt::red}, {screens.at(1).geometry, Qt::blue}}, &shown),
             qPrintable(shown));
}

void tst_SwayDesktop::awkwardPathsReachSway_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QColor>("colour");
    // Each takes apart a path pasted into a sway command, or into the shell word sway expands.
    const QStringList names{
        QStringLiteral("a picture.jpg"),
        QStringLiteral("two  spaces.jpg"),
        QStringLiteral("it's.jpg"),
        QStringLiteral("say \"cheese\".jpg"),
        QStringLiteral("back\\slash\\.jpg"),
        QStringLiteral("$HOME and $(true) and `true`.jpg"),
        QStringLiteral("semi;colon, comma.jpg"),
        QStringLiteral("~star*[ab]?.jpg"),
        QStringLiteral("fill"),
        QStringLiteral("tab\there.jpg"),
        QStringLiteral("ünïcödé.jpg"),
    };
    // Neighbouring rows get different colours: rows 0, 1 and 2 are green, yellow and magenta, and
    // row 3 is green again. A row whose picture never arrives therefore still shows the colour
    // before it and fails. Keep that in mind when adding colours or rows.
    const QList<QColor> colours{Qt::green, Qt::yellow, Qt::magenta};
    for (qsizetype i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << names.at(i) << colours.at(i % colours.size());
}

void tst_SwayDesktop::awkwardPathsReachSway()
{
    QFETCH(QString, fileName);
    QFETCH(QColor, colour);
    const QString picture = folder.picture(fileName, colour);
    QVERIFY(!picture.isEmpty());
    QVERIFY(SwayWallpaperBackend().setPicture(screens.at(0), picture));
    QString shown;
    QVERIFY2(DesktopPixels::waitFor({{screens.at(0).geometry, colour}}, &shown), qPrintable(shown));
}

void tst_SwayDesktop::pathsSwayCannotTakeFail()
{
    // sway answers success for a path with a line break and shows something else.
    const QString picture = folder.picture(QStringLiteral("line\nbreak.jpg"), Qt::white);
    // The next check expects a refusal, so the picture has to exist first; otherwise a missing
    // file could be what was refused, not the line break.
    QVERIFY(!picture.isEmpty());
    QVERIFY(!SwayWallpaperBackend().setPicture(screens.at(0), picture));
}

void tst_SwayDesktop::unusableFileChangesNothing()
{
    SwayWallpaperBackend backend;
    const QString cyan = folder.picture(QStringLiteral("cyan.jpg"), Qt::cyan);
    // Cyan gives the output a known state, without which "unchanged" could not be told from the
    // pixels.
    QVERIFY(backend.setPicture(screens.at(1), cyan));
    QString shown;
    QVERIFY2(DesktopPixels::waitFor({{screens.at(1).geometry, Qt::cyan}}, &shown),
             qPrintable(shown));

    // Two kinds of bad input: a path with no file behind it, and a file that exists under a .jpg
    // name but holds HTML.
    QVERIFY(!backend.setPicture(screens.at(1), folder.path() + QStringLiteral("/gone.jpg")));
    QVERIFY(!backend.setPicture(screens.at(1),
                                folder.file(QStringLiteral("page.jpg"), "<html>Not here</html>")));
    QVERIFY2(DesktopPixels::waitFor({{screens.at(1).geometry, Qt::cyan}}, &shown),
             qPrintable(shown));
}

void tst_SwayDesktop::missingToolFails()
{
    // Written while the tools can still be found, and a proper picture, so that the refusal below
    // comes from the missing tool.
    const QString picture = folder.picture(QStringLiteral("any.jpg"), Qt::white);
    // The folder holds test files and no programs, so a search there finds no swaymsg. The object
    // lives to the end of the function and so covers both setPicture and the beginJob call.
    const ScopedPath noTools(QFile::encodeName(folder.path()));
    SwayWallpaperBackend backend;
    QVERIFY(!backend.setPicture(screens.at(0), picture));
    // Without swaymsg the screens are Qt's, which under Wayland carry sway's names.
    const QList<DesktopScreen> fallback = backend.beginJob(backend.screens());
    QCOMPARE(fallback.size(), 2);
}

LUMIVALE_GUI_TEST_MAIN(tst_SwayDesktop)
#include "tst_swaydesktop.moc"
