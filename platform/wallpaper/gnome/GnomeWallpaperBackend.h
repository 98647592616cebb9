#pragma once

#include "DesktopWallpaperBackend.h"

// GNOME and its relatives (Ubuntu, Unity, Budgie): one picture for all screens, kept in
// org.gnome.desktop.background for the light and the dark style alike.
class GnomeWallpaperBackend : public DesktopWallpaperBackend
{
public:
    // GNOME Shell's lock screen shows the desktop picture, blurred.
    LockScreen lockScreen() const override { return LockScreen::ShowsDesktopPicture; }

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
