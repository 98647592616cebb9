#pragma once

#include "DesktopWallpaperBackend.h"

// XFCE: xfdesktop keeps a picture per monitor and workspace in the xfce4-desktop channel of
// xfconf and redraws when one changes.
class XfceWallpaperBackend : public DesktopWallpaperBackend
{
public:
    // xfce4-screensaver and light-locker show the desktop picture.
    LockScreen lockScreen() const override { return LockScreen::ShowsDesktopPicture; }

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
