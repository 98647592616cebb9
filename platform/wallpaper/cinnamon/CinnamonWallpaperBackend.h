#pragma once

#include "DesktopWallpaperBackend.h"

// Cinnamon: one picture for all screens, in org.cinnamon.desktop.background.
class CinnamonWallpaperBackend : public DesktopWallpaperBackend
{
protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
