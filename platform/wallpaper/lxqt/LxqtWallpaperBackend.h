#pragma once

#include "DesktopWallpaperBackend.h"

// LXQt: the running pcmanfm-qt desktop takes the picture through its command line. It keeps one
// picture for all screens.
class LxqtWallpaperBackend final : public DesktopWallpaperBackend
{
public:
    explicit LxqtWallpaperBackend(const QString &profileName = QStringLiteral("lxqt"));

    // ~/.config/pcmanfm-qt/<profile>/settings.conf
    QString settingsPath() const;

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;

private:
    QString profile;
};
