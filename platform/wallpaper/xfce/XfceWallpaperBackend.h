#pragma once

#include "DesktopWallpaperBackend.h"

// XFCE: xfdesktop keeps a picture per monitor and workspace in the xfce4-desktop channel of
// xfconf and redraws when one changes.
class XfceWallpaperBackend : public DesktopWallpaperBackend
{
protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
