#pragma once

#include "DesktopWallpaperBackend.h"

// MATE: one picture for all screens, in org.mate.background, which caja draws.
class MateWallpaperBackend : public DesktopWallpaperBackend
{
protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
};
