#pragma once

#include "WallpaperBackend.h"

// For sessions where no desktop picture can be set: no screens, and every set fails.
class NullWallpaperBackend final : public WallpaperBackend
{
public:
    QList<DesktopScreen> screens() const override { return {}; }
    bool setPicture(const DesktopScreen &, const QString &) override { return false; }
};
