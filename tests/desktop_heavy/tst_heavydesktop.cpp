// Runs inside a real desktop session made by run-session (LUMIVALE_SESSION_KIND names it) on
// two dummy monitors, sets pictures through the backend the chooser makes and checks the
// screen's pixels. The backend is driven as the application's applier drives it: screens
// listed on this (the GUI) thread, the changes made on a thread of their own.
#include "TestMain.h"
#include "TestPictures.h"
#include "chooser/WallpaperBackendChooser.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>

using Kind = WallpaperBackendChooser::Kind;

namespace {

struct DesktopKind
{
    const char *name;
    Kind kind;
    // Whether the desktop keeps a picture per screen or one for all.
    bool perScreen;
    // Only the first monitor shows a new picture at once: pcmanfm reads the other monitors'
    // files when its desktop starts.
    bool firstScreenOnly = false;
};

constexpr DesktopKind desktopKinds[] = {
    {"gnome", Kind::Gnome, false},    {"kde", Kind::Kde, true},
    {"mate", Kind::Mate, false},      {"lxqt", Kind::Lxqt, false},
    {"lxde", Kind::Lxde, true, true}, {"portal", Kind::Portal, false},
};

const DesktopKind *currentKind()
{
    const QByteArray name = qgetenv("LUMIVALE_SESSION_KIND");
    for (const DesktopKind &kind : desktopKinds) {
        if (name == kind.name)
            return &kind;
    }
    return nullptr;
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

QImage screenshot()
{
    return QImage::fromData(
        run(QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}));
}

bool near(QColor a, QColor b)
{
    // JPEG shifts a solid colour a little.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// The colour seen at a few points of each screen, away from panels and icons.
QList<QColor> seen(const QImage &shot, const DesktopScreen &screen)
{
    const QRect g = screen.geometry;
    QList<QColor> colours;
    for (const QPointF at : {QPointF(0.5, 0.5), QPointF(0.3, 0.6), QPointF(0.7, 0.4)})
        colours.append(
            shot.pixelColor(g.x() + int(g.width() * at.x()), g.y() + int(g.height() * at.y())));
    return colours;
}

// Runs `work` on a thread of its own, as the applier runs a job, while this thread's event loop
// goes on.
void onApplierThread(const std::function<void()> &work)
{
    const std::unique_ptr<QThread> thread(QThread::create(work));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
}

} // namespace

class TestHeavyDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chooserPicksThisDesktop();
    void screensAreBothMonitors();
    void picturesShowOnEveryScreen();
    void unmatchedScreenFails();
    void darkStyleShowsThePicture();
    void portalStoresThePicture();
    void portalRefusalFails();
    void lockScreenKindIsThisDesktops();
    void kdeLockScreenTakesThePicture();
    void portalSetsTheLockScreenToo();

private:
    QString picture(const QString &name, QColor colour);
    // Waits, bounded, for every screen to show its colour; describes the last mismatch.
    bool showsEventually(const QList<std::pair<DesktopScreen, QColor>> &expected, QString *why);
    // What setPicture() answered for each screen.
    QList<bool> setAll(const QList<std::pair<DesktopScreen, QColor>> &expected,
                       const QString &round);

    const DesktopKind *desktop = nullptr;
    std::unique_ptr<WallpaperBackend> backend;
    QTemporaryDir folder;
    QString pictureFolder;
};

void TestHeavyDesktop::initTestCase()
{
    desktop = currentKind();
    QVERIFY2(desktop, "run me through run-session");
    backend = WallpaperBackendChooser::create(desktop->kind);
    QVERIFY(folder.isValid());
    // Quotes, a backslash and spaces in the folder must not change what the desktop is told.
    pictureFolder = folder.filePath(QStringLiteral("it's a \"quoted\" \\ folder"));
    QVERIFY(QDir().mkpath(pictureFolder));
}

QString TestHeavyDesktop::picture(const QString &name, QColor colour)
{
    const QString path = pictureFolder + QLatin1Char('/') + name + QStringLiteral(".jpg");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(TestPictures::solid(colour, {320, 256}, "JPEG")) < 0)
        return {};
    return path;
}

bool TestHeavyDesktop::showsEventually(const QList<std::pair<DesktopScreen, QColor>> &expected,
                                       QString *why)
{
    // The desktop redraws in its own time; this bounds the wait, it measures nothing.
    QDeadlineTimer deadline(30000);
    do {
        const QImage shot = screenshot();
        bool all = !shot.isNull();
        *why = shot.isNull() ? QStringLiteral("no screenshot") : QString();
        for (const auto &[screen, colour] : expected) {
            if (!all)
                break;
            for (const QColor got : seen(shot, screen)) {
                if (!near(got, colour)) {
                    all = false;
                    *why = QStringLiteral("%1 shows %2, not %3")
                               .arg(screen.name, got.name(), colour.name());
                    break;
                }
            }
        }
        if (all)
            return true;
        QTest::qWait(250);
    } while (!deadline.hasExpired());
    const QString kept = folder.filePath(QStringLiteral("last-screenshot.png"));
    screenshot().save(kept);
    folder.setAutoRemove(qEnvironmentVariable("LUMIVALE_SESSION_KEEP") != QStringLiteral("1"));
    return false;
}

QList<bool> TestHeavyDesktop::setAll(const QList<std::pair<DesktopScreen, QColor>> &expected,
                                     const QString &round)
{
    QList<DesktopScreen> screens;
    QStringList paths;
    for (const auto &[screen, colour] : expected) {
        screens.append(screen);
        paths.append(picture(round + QLatin1Char('-') + colour.name().mid(1), colour));
    }
    QList<bool> results;
    onApplierThread([&] {
        backend->beginJob(screens);
        for (qsizetype i = 0; i < screens.size(); ++i)
            results.append(backend->setPicture(screens.at(i), paths.at(i)));
    });
    return results;
}

void TestHeavyDesktop::chooserPicksThisDesktop()
{
    if (desktop->kind == Kind::Portal)
        QSKIP("the portal stands in where the chooser knows no desktop");
    QCOMPARE(WallpaperBackendChooser::kindFor(SessionInfo::fromEnvironment()), desktop->kind);
}

void TestHeavyDesktop::screensAreBothMonitors()
{
    const QList<DesktopScreen> screens = backend->screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens.at(0).name, QStringLiteral("DUMMY0"));
    QCOMPARE(screens.at(1).name, QStringLiteral("DUMMY1"));
    QCOMPARE(screens.at(1).geometry, QRect(1280, 0, 1280, 1024));
}

void TestHeavyDesktop::picturesShowOnEveryScreen()
{
    if (desktop->kind == Kind::Portal)
        QSKIP("no shell draws the portal's setting here; portalStoresThePicture reads it back");
    const QList<DesktopScreen> screens = backend->screens();
    QCOMPARE(screens.size(), 2);
    // Two rounds: a desktop that takes only its first picture fails the second.
    const QList<QList<QColor>> rounds{{QColor(220, 30, 30), QColor(30, 60, 220)},
                                      {QColor(240, 200, 20), QColor(20, 180, 60)}};
    int number = 0;
    for (QList<QColor> colours : rounds) {
        if (!desktop->perScreen)
            colours = {colours.first(), colours.first()};
        QList<std::pair<DesktopScreen, QColor>> expected;
        for (qsizetype i = 0; i < screens.size(); ++i)
            expected.append({screens.at(i), colours.at(i)});
        const QList<bool> results = setAll(expected, QStringLiteral("round%1").arg(++number));
        QVERIFY(results.first());
        // LXDE owns up that its second monitor waits for the desktop's next start.
        QCOMPARE(results.last(), desktop->kind != Kind::Lxde);
        if (desktop->firstScreenOnly)
            expected.removeLast();
        QString why;
        QVERIFY2(showsEventually(expected, &why), qPrintable(why));
    }
    if (desktop->kind == Kind::Lxqt) {
        // A fresh profile's mode shows nothing when the desktop starts again.
        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") +
                               QStringLiteral("/pcmanfm-qt/lxqt/settings.conf"),
                           QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Desktop/WallpaperMode")).toString(),
                 QStringLiteral("stretch"));
        QVERIFY(settings.value(QStringLiteral("Desktop/Wallpaper"))
                    .toString()
                    .endsWith(QStringLiteral("/round2-f0c814.jpg")));
    }
    if (desktop->kind == Kind::Lxde) {
        // The second monitor's picture waits in the file pcmanfm reads for it.
        QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
                   QStringLiteral("/pcmanfm/LXDE/desktop-items-1.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        QVERIFY2(contents.contains("/round2-14b43c.jpg\n") &&
                     contents.contains("wallpaper_mode=crop"),
                 contents.constData());
    }
}

void TestHeavyDesktop::unmatchedScreenFails()
{
    if (desktop->kind != Kind::Kde)
        QSKIP("only Plasma tells which screens it set");
    const QString path = picture(QStringLiteral("nowhere"), Qt::magenta);
    const DesktopScreen nowhere{QStringLiteral("NOWHERE"), QRect(9000, 0, 640, 480)};
    bool set = true;
    onApplierThread([&] {
        backend->beginJob({nowhere});
        set = backend->setPicture(nowhere, path);
    });
    QVERIFY(!set);
}

void TestHeavyDesktop::darkStyleShowsThePicture()
{
    if (desktop->kind != Kind::Gnome)
        QSKIP("only GNOME keeps a separate picture for the dark style");
    const QColor colour(130, 40, 200);
    const QList<DesktopScreen> screens = backend->screens();
    QList<std::pair<DesktopScreen, QColor>> expected;
    for (const DesktopScreen &screen : screens)
        expected.append({screen, colour});
    QCOMPARE(setAll(expected, QStringLiteral("dark")), QList<bool>({true, true}));
    run(QStringLiteral("gsettings"),
        {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
         QStringLiteral("color-scheme"), QStringLiteral("prefer-dark")});
    QString why;
    const bool shown = showsEventually(expected, &why);
    run(QStringLiteral("gsettings"),
        {QStringLiteral("reset"), QStringLiteral("org.gnome.desktop.interface"),
         QStringLiteral("color-scheme")});
    QVERIFY2(shown, qPrintable(why));
}

void TestHeavyDesktop::portalStoresThePicture()
{
    if (desktop->kind != Kind::Portal)
        QSKIP("the portal's own check");
    const QString path = picture(QStringLiteral("portal"), QColor(10, 200, 200));
    const QList<DesktopScreen> screens = backend->screens();
    QVERIFY(!screens.isEmpty());
    bool set = false;
    onApplierThread([&] {
        backend->beginJob(screens);
        set = backend->setPicture(screens.first(), path);
    });
    QVERIFY(set);
    // The GNOME portal keeps a copy of the picture of its own and points the setting at it;
    // dconf may take a moment after the response to show it to other programs.
    QDeadlineTimer deadline(10000);
    QString stored;
    QImage image;
    do {
        QString setting = QString::fromUtf8(run(QStringLiteral("gsettings"),
                                                {QStringLiteral("get"),
                                                 QStringLiteral("org.gnome.desktop.background"),
                                                 QStringLiteral("picture-uri")}))
                              .trimmed();
        if (setting.startsWith(QLatin1Char('\'')))
            setting = setting.mid(1, setting.size() - 2);
        stored =
            setting.startsWith(QStringLiteral("file:")) ? QUrl(setting).toLocalFile() : setting;
        image = QImage(stored);
        if (!image.isNull() &&
            near(image.pixelColor(image.width() / 2, image.height() / 2), QColor(10, 200, 200)))
            return;
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    QFAIL(qPrintable(QStringLiteral("the setting points at %1").arg(stored)));
}

namespace {

bool grantWallpaper(const QString &answer)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
        QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
        QStringLiteral("SetPermission"));
    call << QStringLiteral("wallpaper") << true << QStringLiteral("wallpaper") << QString()
         << QStringList{answer};
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

} // namespace

void TestHeavyDesktop::portalRefusalFails()
{
    if (desktop->kind != Kind::Portal)
        QSKIP("the portal's own check");
    // The call itself succeeds; only the request's response tells the refusal.
    QVERIFY(grantWallpaper(QStringLiteral("no")));
    const QString path = picture(QStringLiteral("refused"), QColor(200, 10, 100));
    const QList<DesktopScreen> screens = backend->screens();
    bool set = true;
    onApplierThread([&] {
        backend->beginJob(screens);
        set = backend->setPicture(screens.value(0), path);
    });
    QVERIFY(grantWallpaper(QStringLiteral("yes")));
    QVERIFY(!set);
}

void TestHeavyDesktop::lockScreenKindIsThisDesktops()
{
    using LockScreen = WallpaperBackend::LockScreen;
    LockScreen expected = LockScreen::Unknown;
    if (desktop->kind == Kind::Kde || desktop->kind == Kind::Portal)
        expected = LockScreen::OwnPicture;
    if (desktop->kind == Kind::Gnome || desktop->kind == Kind::Mate)
        expected = LockScreen::ShowsDesktopPicture;
    QCOMPARE(backend->lockScreen(), expected);
}

namespace {

QString kdeLockScreenImage()
{
    return QString::fromUtf8(
               run(QStringLiteral("kreadconfig5"),
                   {QStringLiteral("--file"), QStringLiteral("kscreenlockerrc"),
                    QStringLiteral("--group"), QStringLiteral("Greeter"), QStringLiteral("--group"),
                    QStringLiteral("Wallpaper"), QStringLiteral("--group"),
                    QStringLiteral("org.kde.image"), QStringLiteral("--group"),
                    QStringLiteral("General"), QStringLiteral("--key"), QStringLiteral("Image")}))
        .trimmed();
}

} // namespace

void TestHeavyDesktop::kdeLockScreenTakesThePicture()
{
    if (desktop->kind != Kind::Kde)
        QSKIP("Plasma's own lock screen");
    const QString path = picture(QStringLiteral("locked"), QColor(90, 20, 160));
    QVERIFY(backend->setLockScreenPicture(path));
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QCOMPARE(kdeLockScreenImage(), url);
    QCOMPARE(QUrl(kdeLockScreenImage()).toLocalFile(), path);
    const QString plugin = QString::fromUtf8(run(
        QStringLiteral("kreadconfig5"),
        {QStringLiteral("--file"), QStringLiteral("kscreenlockerrc"), QStringLiteral("--group"),
         QStringLiteral("Greeter"), QStringLiteral("--key"), QStringLiteral("WallpaperPlugin")}));
    QCOMPARE(plugin.trimmed(), QStringLiteral("org.kde.image"));

    // A file that is no picture is refused, and the lock screen keeps the one it had.
    const QString text = pictureFolder + QStringLiteral("/not-a-picture.jpg");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    QVERIFY(!backend->setLockScreenPicture(text));
    QCOMPARE(kdeLockScreenImage(), url);
}

void TestHeavyDesktop::portalSetsTheLockScreenToo()
{
    if (desktop->kind != Kind::Portal)
        QSKIP("the portal's own check");
    // What the portal hands its desktop's backend, watched on the session bus.
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--session"),
                   QStringLiteral("type='method_call',interface='org.freedesktop.impl.portal."
                                  "Wallpaper',member='SetWallpaperURI'")});
    QVERIFY(monitor.waitForStarted());
    QByteArray seen;
    // It prints the bus's NameAcquired and NameLost once it is watching.
    QTRY_VERIFY_WITH_TIMEOUT((seen += monitor.readAllStandardOutput()).contains("NameLost"), 10000);

    const QColor colour(200, 120, 10);
    const QString path = picture(QStringLiteral("portal-locked"), colour);
    const bool set = backend->setLockScreenPicture(path);
    const QRegularExpression both(
        QStringLiteral("string \"set-on\"\\s+variant\\s+string \"both\""));
    QTRY_VERIFY_WITH_TIMEOUT(
        both.match(QString::fromUtf8(seen += monitor.readAllStandardOutput())).hasMatch(), 10000);
    monitor.terminate();
    monitor.waitForFinished();
    QVERIFY(set);
    QVERIFY(seen.contains(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8()));
}

LUMIVALE_GUI_TEST_MAIN(TestHeavyDesktop)
#include "tst_heavydesktop.moc"
