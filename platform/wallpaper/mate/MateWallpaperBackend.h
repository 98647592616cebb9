#pragma once

#include "DesktopWallpaperBackend.h"

// MATE: one picture for all screens, in org.mate.background, which caja draws.
class MateWallpaperBackend : public DesktopWallpaperBackend
{
public:
    // mate-screensaver's lock dialog sits on the desktop picture.
    LockScreen lockScreen() const override { return LockScreen::ShowsDesktopPicture; }

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
