#include "WallpaperBackendChooser.h"

#include "NullWallpaperBackend.h"
#include "PlatformLogging.h"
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

#include <optional>

namespace {

using Kind = WallpaperBackendChooser::Kind;

std::optional<Kind> kindOfDesktopName(const QString &entry)
{
    const QString name = entry.trimmed().toLower();
    if (name == u"gnome" || name == u"ubuntu" || name == u"unity" || name.startsWith(u"budgie"))
        return Kind::Gnome;
    if (name == u"x-cinnamon" || name == u"cinnamon")
        return Kind::Cinnamon;
    if (name == u"mate")
        return Kind::Mate;
    if (name == u"xfce")
        return Kind::Xfce;
    if (name == u"kde")
        return Kind::Kde;
    if (name == u"lxqt")
        return Kind::Lxqt;
    if (name == u"lxde")
        return Kind::Lxde;
    if (name == u"sway" || name == u"wlroots")
        return Kind::Sway;
    if (name == u"hyprland")
        return Kind::Hyprland;
    return std::nullopt;
}

bool owns(const SessionInfo &session, const char *name)
{
    return session.ownedBusNames.contains(QLatin1String(name));
}

} // namespace

WallpaperBackendChooser::Kind WallpaperBackendChooser::kindFor(const SessionInfo &session)
{
    for (const QString &entry : session.currentDesktops) {
        if (const std::optional<Kind> kind = kindOfDesktopName(entry))
            return *kind;
    }
    if (!session.kdeSessionVersion.isEmpty())
        return Kind::Kde;
    if (!session.swaySocket.isEmpty())
        return Kind::Sway;
    if (!session.hyprlandSignature.isEmpty())
        return Kind::Hyprland;
    if (owns(session, "org.kde.plasmashell"))
        return Kind::Kde;
    if (owns(session, "org.gnome.Shell"))
        return Kind::Gnome;
    if (owns(session, "org.Cinnamon"))
        return Kind::Cinnamon;

    const bool x11 = session.sessionType.compare(u"x11", Qt::CaseInsensitive) == 0 ||
                     (session.hasX11Display && !session.hasWaylandDisplay);
    if (x11)
        return Kind::X11;
    const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
    if (session.ownedBusNames.contains(portal) || session.activatableBusNames.contains(portal))
        return Kind::Portal;
    return Kind::None;
}

std::unique_ptr<WallpaperBackend> WallpaperBackendChooser::create(Kind kind)
{
    switch (kind) {
    case Kind::Gnome:
        return std::make_unique<GnomeWallpaperBackend>();
    case Kind::Cinnamon:
        return std::make_unique<CinnamonWallpaperBackend>();
    case Kind::Mate:
        return std::make_unique<MateWallpaperBackend>();
    case Kind::Xfce:
        return std::make_unique<XfceWallpaperBackend>();
    case Kind::Kde:
        return std::make_unique<KdeWallpaperBackend>();
    case Kind::Lxqt:
        return std::make_unique<LxqtWallpaperBackend>();
    case Kind::Lxde:
        return std::make_unique<LxdeWallpaperBackend>();
    case Kind::Sway:
        return std::make_unique<SwayWallpaperBackend>();
    case Kind::Hyprland:
        return std::make_unique<HyprlandWallpaperBackend>();
    case Kind::X11:
        return std::make_unique<X11WallpaperBackend>();
    case Kind::Portal:
        return std::make_unique<PortalWallpaperBackend>();
    case Kind::None:
        break;
    }
    return std::make_unique<NullWallpaperBackend>();
}

std::unique_ptr<WallpaperBackend> WallpaperBackendChooser::create(const SessionInfo &session)
{
    const Kind kind = kindFor(session);
    qCDebug(lcWallpaper) << "desktop picture backend" << int(kind) << "for"
                         << session.currentDesktops;
    return create(kind);
}
