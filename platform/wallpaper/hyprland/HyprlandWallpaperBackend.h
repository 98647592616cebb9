#pragma once

#include "DesktopWallpaperBackend.h"

// Hyprland: hyprpaper draws a picture per monitor, once it has loaded the file.
class HyprlandWallpaperBackend : public DesktopWallpaperBackend
{
protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
