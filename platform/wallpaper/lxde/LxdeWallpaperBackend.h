#pragma once

#include "DesktopWallpaperBackend.h"

// LXDE: pcmanfm draws the desktop. Its command line sets the first monitor at once; the other
// monitors' desktop files are written, and pcmanfm shows them when its desktop next starts, so
// for those setPicture() reports false.
class LxdeWallpaperBackend final : public DesktopWallpaperBackend
{
public:
    explicit LxdeWallpaperBackend(const QString &profileName = QStringLiteral("LXDE"));

    // ~/.config/pcmanfm/<profile>/desktop-items-<monitor>.conf
    QString configPath(int monitor) const;

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;

private:
    QString profile;
};
