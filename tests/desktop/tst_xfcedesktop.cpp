// XFCE on two monitors: real xfdesktop and xfconfd; what shows is read back by pixels, what
// is stored with xfconf-query.
#include "BingPictureManager.h"
#include "DesktopPixels.h"
#include "PictureFolder.h"
#include "ScopedNoLocale.h"
#include "ScopedPath.h"
#include "TestMain.h"
#include "xfce/XfceWallpaperBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Runs xfconf-query and gives its output, or absent when it fails. It runs under a UTF-8
// locale of its own, so what it reads does not depend on the program's reading.
std::optional<QString> xfconf(const QStringList &arguments)
{
    QProcess query;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    query.setProcessEnvironment(environment);
    query.start(QStringLiteral("xfconf-query"), arguments);
    if (!query.waitForFinished(10000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

std::optional<QString> desktopProperty(const QString &property)
{
    return xfconf(
        {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"), property});
}

QString workspaceProperty(const QString &monitor, int workspace, const QString &leaf)
{
    return QStringLiteral("/backdrop/screen0/monitor%1/workspace%2/%3")
        .arg(monitor, QString::number(workspace), leaf);
}

// The desktop part of the core's picture manager; nothing here goes to the network.
class NoNetwork final : public HttpClient
{
public:
    Result get(const QNetworkRequest &, const Limits &, const BodySink &) override { return {}; }
};

} // namespace

class tst_XfceDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachMonitorShowsItsPicture();
    void everyWorkspaceGetsThePicture();
    void unusableFileChangesNothing_data();
    void unusableFileChangesNothing();
    void aPathOutsideAsciiUnderAnyLocale_data();
    void aPathOutsideAsciiUnderAnyLocale();
    void missingToolFails();
    void managerSetsEveryMonitor();
    void rapidChangesEndWithTheLastOnEveryMonitor();

private:
    PictureFolder folder;
    QList<DesktopScreen> screens;
};

void tst_XfceDesktop::initTestCase()
{
    QVERIFY2(TestEnvironment::inPreparedSession(),
             "run inside tests/desktop/harness/run-session xfce");
    QVERIFY(folder.isValid());
    screens = XfceWallpaperBackend().screens();
    QCOMPARE(screens.size(), 2);
}

void tst_XfceDesktop::eachMonitorShowsItsPicture()
{
    XfceWallpaperBackend backend;
    const QString red = folder.picture(QStringLiteral("red.jpg"), Qt::red);
    const QString blue = folder.picture(QStringLiteral("blue.jpg"), Qt::blue);
    QVERIFY(backend.setPicture(screens.at(0), red));
    QVERIFY(backend.setPicture(screens.at(1), blue));
    QString shown;
    QVERIFY2(DesktopPixels::waitFor(
                 {{screens.at(0).geometry, Qt::red}, {screens.at(1).geometry, Qt::blue}}, &shown),
             qPrintable(shown));
}

void tst_XfceDesktop::everyWorkspaceGetsThePicture()
{
    const QString monitor = screens.at(1).name;
    // xfwm4 knows three workspaces; the channel has a fifth one with a style the user chose.
    QVERIFY(xfconf({QStringLiteral("-c"), QStringLiteral("xfwm4"), QStringLiteral("-p"),
                    QStringLiteral("/general/workspace_count"), QStringLiteral("-n"),
                    QStringLiteral("-t"), QStringLiteral("int"), QStringLiteral("-s"),
                    QStringLiteral("3")}));
    const QString old = folder.picture(QStringLiteral("old.jpg"), Qt::gray);
    QVERIFY(
        xfconf({QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                workspaceProperty(monitor, 5, QStringLiteral("last-image")), QStringLiteral("-n"),
                QStringLiteral("-t"), QStringLiteral("string"), QStringLiteral("-s"), old}));
    QVERIFY(xfconf({QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                    workspaceProperty(monitor, 5, QStringLiteral("image-style")),
                    QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("int"),
                    QStringLiteral("-s"), QStringLiteral("1")}));

    const QString picture = folder.picture(QStringLiteral("every workspace's.jpg"), Qt::darkGreen);
    QVERIFY(XfceWallpaperBackend().setPicture(screens.at(1), picture));
    for (const int workspace : {0, 1, 2, 5})
        QCOMPARE(
            desktopProperty(workspaceProperty(monitor, workspace, QStringLiteral("last-image"))),
            picture);
    for (const int workspace : {1, 2})
        QCOMPARE(
            desktopProperty(workspaceProperty(monitor, workspace, QStringLiteral("image-style"))),
            QStringLiteral("5"));
    QCOMPARE(desktopProperty(workspaceProperty(monitor, 5, QStringLiteral("image-style"))),
             QStringLiteral("1"));
    // The other monitor is not touched.
    QVERIFY(desktopProperty(workspaceProperty(screens.at(0).name, 1, QStringLiteral("last-image")))
                .value_or(QString()) != picture);
}

void tst_XfceDesktop::unusableFileChangesNothing_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << false;
    QTest::newRow("not a picture") << true;
}

void tst_XfceDesktop::unusableFileChangesNothing()
{
    QFETCH(bool, exists);
    XfceWallpaperBackend backend;
    const QString cyan = folder.picture(QStringLiteral("cyan.jpg"), Qt::cyan);
    QVERIFY(backend.setPicture(screens.at(0), cyan));
    QString shown;
    QVERIFY2(DesktopPixels::waitFor({{screens.at(0).geometry, Qt::cyan}}, &shown),
             qPrintable(shown));

    const QString bad = exists ? folder.file(QStringLiteral("page.jpg"), "<html>Gone</html>")
                               : folder.path() + QStringLiteral("/gone.jpg");
    QVERIFY(!backend.setPicture(screens.at(0), bad));
    QCOMPARE(
        desktopProperty(workspaceProperty(screens.at(0).name, 0, QStringLiteral("last-image"))),
        cyan);
    QVERIFY2(DesktopPixels::waitFor({{screens.at(0).geometry, Qt::cyan}}, &shown),
             qPrintable(shown));
}

void tst_XfceDesktop::aPathOutsideAsciiUnderAnyLocale_data()
{
    QTest::addColumn<bool>("noLocale");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("the session's locale") << false << QColor(Qt::darkBlue);
    // xfconf-query refuses such an argument under an ASCII locale.
    QTest::newRow("no locale") << true << QColor(Qt::darkRed);
}

void tst_XfceDesktop::aPathOutsideAsciiUnderAnyLocale()
{
    QFETCH(bool, noLocale);
    QFETCH(QColor, colour);
    const QString name = QStringLiteral("Bilder für Ünï/日本 %1.jpg").arg(colour.name());
    QVERIFY(QDir(folder.path()).mkpath(QFileInfo(name).path()));
    const QString picture = folder.picture(name, colour);
    std::optional<ScopedNoLocale> locale;
    if (noLocale) {
        locale.emplace();
        QVERIFY(ScopedNoLocale::charactersAreNotUtf8());
    }
    QVERIFY(XfceWallpaperBackend().setPicture(screens.at(0), picture));
    locale.reset();
    QCOMPARE(
        desktopProperty(workspaceProperty(screens.at(0).name, 0, QStringLiteral("last-image"))),
        picture);
    QString shown;
    QVERIFY2(DesktopPixels::waitFor({{screens.at(0).geometry, colour}}, &shown), qPrintable(shown));
}

void tst_XfceDesktop::missingToolFails()
{
    const QString picture = folder.picture(QStringLiteral("any.jpg"), Qt::white);
    const ScopedPath noTools(QFile::encodeName(folder.path()));
    QVERIFY(!XfceWallpaperBackend().setPicture(screens.at(0), picture));
}

void tst_XfceDesktop::managerSetsEveryMonitor()
{
    // The core's own rule, end to end: one stored day becomes the picture of every monitor.
    NoNetwork network;
    XfceWallpaperBackend backend;
    BingPictureManager manager(network, backend);
    const QString date = QStringLiteral("2017-03-15");
    const QString region = QStringLiteral("US");
    const QString stored = BingPictureManager::imageFilePath(folder.path(), date, region);
    QVERIFY(!folder.picture(stored.section(QLatin1Char('/'), -1), Qt::darkYellow).isEmpty());

    manager.setWallpaper(folder.path(), date, region);
    QString shown;
    QVERIFY2(DesktopPixels::waitFor({{screens.at(0).geometry, Qt::darkYellow},
                                     {screens.at(1).geometry, Qt::darkYellow}},
                                    &shown),
             qPrintable(shown));
}

void tst_XfceDesktop::rapidChangesEndWithTheLastOnEveryMonitor()
{
    // Steps through four days as fast as clicks on the arrows come: each change goes to the
    // applier at once, and every monitor ends with the last day, on every workspace.
    QVERIFY(xfconf({QStringLiteral("-c"), QStringLiteral("xfwm4"), QStringLiteral("-p"),
                    QStringLiteral("/general/workspace_count"), QStringLiteral("-n"),
                    QStringLiteral("-t"), QStringLiteral("int"), QStringLiteral("-s"),
                    QStringLiteral("4")}));
    NoNetwork network;
    XfceWallpaperBackend backend;
    BingPictureManager manager(network, backend);
    const QList<std::pair<QString, QColor>> days{
        {QStringLiteral("2017-04-01"), Qt::red},
        {QStringLiteral("2017-04-02"), Qt::green},
        {QStringLiteral("2017-04-03"), Qt::blue},
        {QStringLiteral("2017-04-04"), QColor(255, 140, 0)}};
    for (const auto &[date, colour] : days)
        QVERIFY(!folder.picture(date + QStringLiteral(".jpg"), colour).isEmpty());
    for (const auto &[date, colour] : days)
        manager.setWallpaper(folder.path(), date, QString());
    QTRY_VERIFY_WITH_TIMEOUT(manager.wallpaperApplier().isIdle(), 30000);

    const QString last = BingPictureManager::imageFilePath(folder.path(), days.last().first, {});
    for (const DesktopScreen &screen : std::as_const(screens))
        for (const int workspace : {0, 1, 2, 3})
            QCOMPARE(desktopProperty(
                         workspaceProperty(screen.name, workspace, QStringLiteral("last-image"))),
                     last);
    QString shown;
    QVERIFY2(DesktopPixels::waitFor({{screens.at(0).geometry, days.last().second},
                                     {screens.at(1).geometry, days.last().second}},
                                    &shown),
             qPrintable(shown));
}

LUMIVALE_GUI_TEST_MAIN(tst_XfceDesktop)
#include "tst_xfcedesktop.moc"
