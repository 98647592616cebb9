// Plain X11 on two monitors (Xorg with the dummy driver): the real xwallpaper and feh paint
// the root window, read back by pixels.
#include "DesktopPixels.h"
#include "PictureFolder.h"
#include "ScopedPath.h"
#include "TestMain.h"
#include "x11/X11WallpaperBackend.h"

#include <QFile>

using Setter = X11WallpaperBackend::Setter;
Q_DECLARE_METATYPE(X11WallpaperBackend::Setter)

class tst_X11Desktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachMonitorKeepsItsPicture_data();
    void eachMonitorKeepsItsPicture();
    void removedPictureOfTheOtherMonitor_data();
    void removedPictureOfTheOtherMonitor();
    void unusableFileChangesNothing_data();
    void unusableFileChangesNothing();
    void unknownOutputFails_data();
    void unknownOutputFails();
    void missingToolFails_data();
    void missingToolFails();

private:
    void addSetters();

    PictureFolder folder;
    QList<DesktopScreen> screens;
};

void tst_X11Desktop::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session x11");
    QVERIFY(folder.isValid());
    screens = X11WallpaperBackend().screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens.at(0).name, QStringLiteral("DUMMY0"));
    QCOMPARE(screens.at(1).name, QStringLiteral("DUMMY1"));
}

void tst_X11Desktop::addSetters()
{
    QTest::addColumn<Setter>("setter");
    QTest::newRow("xwallpaper") << Setter::Xwallpaper;
    QTest::newRow("feh") << Setter::Feh;
}

void tst_X11Desktop::eachMonitorKeepsItsPicture_data()
{
    addSetters();
}

void tst_X11Desktop::eachMonitorKeepsItsPicture()
{
    QFETCH(Setter, setter);
    X11WallpaperBackend backend(setter);
    const QString red = folder.picture(QStringLiteral("red.jpg"), Qt::red);
    const QString blue = folder.picture(QStringLiteral("blue.jpg"), Qt::blue);
    const QString green = folder.picture(QStringLiteral("green.jpg"), Qt::green);
    QString shown;

    QVERIFY(backend.setPicture(screens.at(0), red));
    QVERIFY(backend.setPicture(screens.at(1), blue));
    QVERIFY2(DesktopPixels::waitFor(
                 {{screens.at(0).geometry, Qt::red}, {screens.at(1).geometry, Qt::blue}}, &shown),
             qPrintable(shown));
    // Setting one monitor again leaves the other as it was.
    QVERIFY(backend.setPicture(screens.at(0), green));
    QVERIFY2(DesktopPixels::waitFor(
                 {{screens.at(0).geometry, Qt::green}, {screens.at(1).geometry, Qt::blue}}, &shown),
             qPrintable(shown));
}

void tst_X11Desktop::removedPictureOfTheOtherMonitor_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QColor>("firstAfterwards");
    // xwallpaper keeps what the root shows; feh must paint every head, so the gone picture's
    // head takes the new one.
    QTest::newRow("xwallpaper") << Setter::Xwallpaper << QColor(Qt::red);
    QTest::newRow("feh") << Setter::Feh << QColor(Qt::green);
}

void tst_X11Desktop::removedPictureOfTheOtherMonitor()
{
    QFETCH(Setter, setter);
    QFETCH(QColor, firstAfterwards);
    X11WallpaperBackend backend(setter);
    const QString red = folder.picture(QStringLiteral("old-day.jpg"), Qt::red);
    const QString green = folder.picture(QStringLiteral("new-day.jpg"), Qt::green);
    QVERIFY(backend.setPicture(screens.at(0), red));
    QVERIFY(QFile::remove(red));

    QVERIFY(backend.setPicture(screens.at(1), green));
    QString shown;
    QVERIFY2(DesktopPixels::waitFor(
                 {{screens.at(0).geometry, firstAfterwards}, {screens.at(1).geometry, Qt::green}},
                 &shown),
             qPrintable(shown));
}

void tst_X11Desktop::unusableFileChangesNothing_data()
{
    addSetters();
}

void tst_X11Desktop::unusableFileChangesNothing()
{
    QFETCH(Setter, setter);
    X11WallpaperBackend backend(setter);
    const QString magenta = folder.picture(QStringLiteral("magenta.jpg"), Qt::magenta);
    for (const DesktopScreen &screen : std::as_const(screens))
        QVERIFY(backend.setPicture(screen, magenta));
    QString shown;
    QVERIFY2(
        DesktopPixels::waitFor(
            {{screens.at(0).geometry, Qt::magenta}, {screens.at(1).geometry, Qt::magenta}}, &shown),
        qPrintable(shown));

    const QString page = folder.file(QStringLiteral("page.jpg"), "<html>Moved</html>");
    QVERIFY(!backend.setPicture(screens.at(0), page));
    QVERIFY(!backend.setPicture(screens.at(1), folder.path() + QStringLiteral("/gone.jpg")));
    QVERIFY2(
        DesktopPixels::waitFor(
            {{screens.at(0).geometry, Qt::magenta}, {screens.at(1).geometry, Qt::magenta}}, &shown),
        qPrintable(shown));
}

void tst_X11Desktop::unknownOutputFails_data()
{
    addSetters();
}

void tst_X11Desktop::unknownOutputFails()
{
    // Both tools skip an output they do not know and report success.
    QFETCH(Setter, setter);
    X11WallpaperBackend backend(setter);
    const QString picture = folder.picture(QStringLiteral("elsewhere.jpg"), Qt::darkRed);
    QVERIFY(!backend.setPicture({QStringLiteral("HDMI-9"), QRect(2560, 0, 1280, 1024)}, picture));
}

void tst_X11Desktop::missingToolFails_data()
{
    addSetters();
    QTest::newRow("either") << Setter::Automatic;
}

void tst_X11Desktop::missingToolFails()
{
    QFETCH(Setter, setter);
    const QString picture = folder.picture(QStringLiteral("any.jpg"), Qt::white);
    const ScopedPath noTools(QFile::encodeName(folder.path()));
    QVERIFY(!X11WallpaperBackend(setter).setPicture(screens.at(0), picture));
}

LUMIVALE_GUI_TEST_MAIN(tst_X11Desktop)
#include "tst_x11desktop.moc"
