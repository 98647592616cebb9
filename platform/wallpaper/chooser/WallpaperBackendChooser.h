#pragma once

#include "SessionInfo.h"
#include "WallpaperBackend.h"

#include <memory>

// Picks the desktop picture backend that fits the session. This is only the default: the
// application takes any backend handed to it, which is how tests bring their own.
class WallpaperBackendChooser
{
public:
    enum class Kind {
        None,
        Gnome,
        Cinnamon,
        Mate,
        Xfce,
        Kde,
        Lxqt,
        Lxde,
        Sway,
        Hyprland,
        X11,
        Portal,
    };

    WallpaperBackendChooser() = delete;

    // The desktop named first in XDG_CURRENT_DESKTOP that we know; then the traces a desktop
    // leaves (KDE_SESSION_VERSION, SWAYSOCK, HYPRLAND_INSTANCE_SIGNATURE, bus names); then a
    // plain X11 session; then the desktop portal; else none.
    static Kind kindFor(const SessionInfo &session);
    static std::unique_ptr<WallpaperBackend> create(Kind kind);
    static std::unique_ptr<WallpaperBackend> create(const SessionInfo &session);
};
