#include "RecordingWallpaperBackend.h"
#include "TestMain.h"
#include "chooser/LazyWallpaperBackend.h"
#include "chooser/WallpaperBackendChooser.h"

#include "NullWallpaperBackend.h"
#include "cinnamon/CinnamonWallpaperBackend.h"
#include "gnome/GnomeWallpaperBackend.h"
#include "hyprland/HyprlandWallpaperBackend.h"
#include "kde/KdeWallpaperBackend.h"
#include "lxde/LxdeWallpaperBackend.h"
#include "lxqt/LxqtWallpaperBackend.h"
#include "mate/MateWallpaperBackend.h"
#include "portal/PortalWallpaperBackend.h"
#include "sway/SwayWallpaperBackend.h"
#include "x11/X11WallpaperBackend.h"
#include "xfce/XfceWallpaperBackend.h"

#include <QTest>

#include <QThread>

#include <atomic>
#include <functional>

using Kind = WallpaperBackendChooser::Kind;

class TestWallpaperBackendChooser : public QObject
{
    Q_OBJECT

private slots:
    void kindFor_data();
    void kindFor();
    void fromEnvironmentSplitsTheDesktopList();
    void createMakesTheBackendOfEachKind_data();
    void createMakesTheBackendOfEachKind();
    void aLazyBackendIsChosenOnceAtItsFirstUse();
};

namespace {

SessionInfo session(const QString &desktops, const QString &type = QString())
{
    SessionInfo info;
    info.currentDesktops = desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    info.sessionType = type;
    return info;
}

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");

} // namespace

void TestWallpaperBackendChooser::kindFor_data()
{
    QTest::addColumn<SessionInfo>("info");
    QTest::addColumn<Kind>("expected");

    QTest::newRow("ubuntu:GNOME") << session(QStringLiteral("ubuntu:GNOME"), "wayland")
                                  << Kind::Gnome;
    QTest::newRow("Budgie:GNOME") << session(QStringLiteral("Budgie:GNOME")) << Kind::Gnome;
    QTest::newRow("Budgie-desktop alone")
        << session(QStringLiteral("Budgie-desktop")) << Kind::Gnome;
    QTest::newRow("Unity") << session(QStringLiteral("Unity")) << Kind::Gnome;
    QTest::newRow("X-Cinnamon") << session(QStringLiteral("X-Cinnamon"), "x11") << Kind::Cinnamon;
    QTest::newRow("MATE") << session(QStringLiteral("MATE"), "x11") << Kind::Mate;
    QTest::newRow("XFCE") << session(QStringLiteral("XFCE"), "x11") << Kind::Xfce;
    QTest::newRow("lower case xfce") << session(QStringLiteral("xfce")) << Kind::Xfce;
    QTest::newRow("LXQt") << session(QStringLiteral("LXQt"), "x11") << Kind::Lxqt;
    QTest::newRow("LXDE") << session(QStringLiteral("LXDE"), "x11") << Kind::Lxde;
    QTest::newRow("sway") << session(QStringLiteral("sway"), "wayland") << Kind::Sway;
    QTest::newRow("wlroots") << session(QStringLiteral("wlroots"), "wayland") << Kind::Sway;
    QTest::newRow("Hyprland") << session(QStringLiteral("Hyprland"), "wayland") << Kind::Hyprland;
    // The first known entry wins, whatever follows.
    QTest::newRow("unknown then KDE") << session(QStringLiteral("Foo:KDE:GNOME")) << Kind::Kde;

    for (const char *version : {"5", "6"}) {
        SessionInfo kde = session(QStringLiteral("KDE"), QStringLiteral("x11"));
        kde.kdeSessionVersion = QString::fromLatin1(version);
        QTest::addRow("KDE %s", version) << kde << Kind::Kde;
        SessionInfo versionOnly;
        versionOnly.kdeSessionVersion = QString::fromLatin1(version);
        versionOnly.hasWaylandDisplay = true;
        QTest::addRow("KDE_SESSION_VERSION %s alone", version) << versionOnly << Kind::Kde;
    }

    SessionInfo swaySocketOnly;
    swaySocketOnly.swaySocket = QStringLiteral("/run/user/1000/sway-ipc.sock");
    swaySocketOnly.hasWaylandDisplay = true;
    swaySocketOnly.ownedBusNames = {portalName};
    QTest::newRow("sway via SWAYSOCK only") << swaySocketOnly << Kind::Sway;

    SessionInfo hyprlandOnly;
    hyprlandOnly.hyprlandSignature = QStringLiteral("abc_123");
    hyprlandOnly.hasWaylandDisplay = true;
    QTest::newRow("Hyprland via signature only") << hyprlandOnly << Kind::Hyprland;

    // The named desktop beats the traces of another one left in the environment.
    SessionInfo gnomeWithStraySock = session(QStringLiteral("GNOME"));
    gnomeWithStraySock.swaySocket = QStringLiteral("/tmp/sway.sock");
    QTest::newRow("named desktop before SWAYSOCK") << gnomeWithStraySock << Kind::Gnome;

    SessionInfo plasmaOnBus;
    plasmaOnBus.hasX11Display = true;
    plasmaOnBus.ownedBusNames = {QStringLiteral("org.kde.plasmashell")};
    QTest::newRow("plasmashell on the bus") << plasmaOnBus << Kind::Kde;

    QTest::newRow("plain x11 by session type") << session(QString(), "x11") << Kind::X11;
    SessionInfo displayOnly;
    displayOnly.hasX11Display = true;
    QTest::newRow("plain x11 by DISPLAY") << displayOnly << Kind::X11;
    SessionInfo unknownOnX11 = session(QStringLiteral("Openbox"));
    unknownOnX11.hasX11Display = true;
    unknownOnX11.ownedBusNames = {portalName};
    QTest::newRow("unknown desktop on X11") << unknownOnX11 << Kind::X11;

    // XWayland's DISPLAY beside WAYLAND_DISPLAY is not an X11 session.
    SessionInfo waylandWithPortal = session(QStringLiteral("Weston"), "wayland");
    waylandWithPortal.hasX11Display = true;
    waylandWithPortal.hasWaylandDisplay = true;
    waylandWithPortal.ownedBusNames = {portalName};
    QTest::newRow("wayland unknown with portal") << waylandWithPortal << Kind::Portal;
    SessionInfo activatablePortal = session(QString(), "wayland");
    activatablePortal.hasWaylandDisplay = true;
    activatablePortal.activatableBusNames = {portalName};
    QTest::newRow("wayland unknown with activatable portal") << activatablePortal << Kind::Portal;
    SessionInfo waylandBare = session(QStringLiteral("Weston"), "wayland");
    waylandBare.hasWaylandDisplay = true;
    waylandBare.hasX11Display = true;
    QTest::newRow("wayland unknown without portal") << waylandBare << Kind::None;

    QTest::newRow("nothing") << SessionInfo() << Kind::None;
}

void TestWallpaperBackendChooser::kindFor()
{
    QFETCH(SessionInfo, info);
    QFETCH(Kind, expected);
    QCOMPARE(WallpaperBackendChooser::kindFor(info), expected);
}

void TestWallpaperBackendChooser::fromEnvironmentSplitsTheDesktopList()
{
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    qunsetenv("DISPLAY");
    qunsetenv("SWAYSOCK");
    qunsetenv("KDE_SESSION_VERSION");
    const SessionInfo info = SessionInfo::fromEnvironment();
    QCOMPARE(info.currentDesktops,
             QStringList({QStringLiteral("ubuntu"), QStringLiteral("GNOME")}));
    QVERIFY(info.hasWaylandDisplay);
    QVERIFY(!info.hasX11Display);
    QVERIFY(info.swaySocket.isEmpty());
    // The private environment has no session bus: no names, and no hang.
    QVERIFY(info.ownedBusNames.isEmpty());
    QCOMPARE(WallpaperBackendChooser::kindFor(info), Kind::Gnome);
}

using IsExpected = std::function<bool(WallpaperBackend *)>;

template <typename Backend> IsExpected isA()
{
    return [](WallpaperBackend *backend) {
        return dynamic_cast<Backend *>(backend) != nullptr;
    };
}

void TestWallpaperBackendChooser::createMakesTheBackendOfEachKind_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<IsExpected>("isExpected");

    QTest::newRow("GNOME") << Kind::Gnome << isA<GnomeWallpaperBackend>();
    QTest::newRow("Cinnamon") << Kind::Cinnamon << isA<CinnamonWallpaperBackend>();
    QTest::newRow("MATE") << Kind::Mate << isA<MateWallpaperBackend>();
    QTest::newRow("XFCE") << Kind::Xfce << isA<XfceWallpaperBackend>();
    QTest::newRow("KDE") << Kind::Kde << isA<KdeWallpaperBackend>();
    QTest::newRow("LXQt") << Kind::Lxqt << isA<LxqtWallpaperBackend>();
    QTest::newRow("LXDE") << Kind::Lxde << isA<LxdeWallpaperBackend>();
    QTest::newRow("sway") << Kind::Sway << isA<SwayWallpaperBackend>();
    QTest::newRow("Hyprland") << Kind::Hyprland << isA<HyprlandWallpaperBackend>();
    QTest::newRow("X11") << Kind::X11 << isA<X11WallpaperBackend>();
    QTest::newRow("portal") << Kind::Portal << isA<PortalWallpaperBackend>();
    QTest::newRow("none") << Kind::None << isA<NullWallpaperBackend>();
}

void TestWallpaperBackendChooser::createMakesTheBackendOfEachKind()
{
    QFETCH(Kind, kind);
    QFETCH(IsExpected, isExpected);
    const std::unique_ptr<WallpaperBackend> backend = WallpaperBackendChooser::create(kind);
    QVERIFY(backend);
    QVERIFY(isExpected(backend.get()));
}

// The program's backend is chosen when the first picture is set, not at start, once, whichever
// thread asks first; every call then goes to it.
void TestWallpaperBackendChooser::aLazyBackendIsChosenOnceAtItsFirstUse()
{
    std::atomic<int> made = 0;
    RecordingWallpaperBackend *recording = nullptr;
    LazyWallpaperBackend lazy([&made, &recording]() -> std::unique_ptr<WallpaperBackend> {
        ++made;
        auto backend = std::make_unique<RecordingWallpaperBackend>();
        backend->attached = {{QStringLiteral("screen"), QRect(0, 0, 800, 600)}};
        backend->lockScreenKind = WallpaperBackend::LockScreen::OwnPicture;
        recording = backend.get();
        return backend;
    });
    QCOMPARE(made.load(), 0);

    // The applier's thread and the GUI thread may both ask first.
    QThread *other = QThread::create([&lazy] { lazy.lockScreen(); });
    other->start();
    const QList<DesktopScreen> screens = lazy.screens();
    QVERIFY(other->wait(5000));
    delete other;
    QCOMPARE(made.load(), 1);

    QCOMPARE(screens.size(), 1);
    QCOMPARE(lazy.beginJob(screens), screens);
    QVERIFY(lazy.setPicture(screens.first(), QStringLiteral("/p/day.jpg")));
    QCOMPARE(lazy.lockScreen(), WallpaperBackend::LockScreen::OwnPicture);
    QVERIFY(lazy.setLockScreenPicture(QStringLiteral("/p/day.jpg")));
    QCOMPARE(recording->calls.size(), 1);
    QCOMPARE(recording->lockScreenPictures, QStringList{QStringLiteral("/p/day.jpg")});
    QCOMPARE(made.load(), 1);

    // A chooser that finds nothing leaves a backend that sets nothing.
    LazyWallpaperBackend none([] { return std::unique_ptr<WallpaperBackend>(); });
    QVERIFY(none.screens().isEmpty());
}

LUMIVALE_TEST_MAIN(TestWallpaperBackendChooser)
#include "tst_wallpaperbackendchooser.moc"
