#pragma once

#include "WallpaperBackend.h"

// Base of the real desktops' backends: the screens are QGuiApplication's, and a picture is
// handed to the desktop only when it exists and decodes as an image.
class DesktopWallpaperBackend : public WallpaperBackend
{
public:
    QList<DesktopScreen> screens() const override;
    bool setPicture(const DesktopScreen &screen, const QString &picture) final;

protected:
    // Hands a checked picture to the desktop for one screen.
    virtual bool apply(const DesktopScreen &screen, const QString &picture) = 0;
};
