#pragma once

#include "DesktopWallpaperBackend.h"

// Cinnamon: one picture for all screens, in org.cinnamon.desktop.background.
class CinnamonWallpaperBackend : public DesktopWallpaperBackend
{
public:
    // cinnamon-screensaver shows the desktop picture.
    LockScreen lockScreen() const override { return LockScreen::ShowsDesktopPicture; }

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
