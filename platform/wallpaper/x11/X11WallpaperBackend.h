#pragma once

#include "DesktopWallpaperBackend.h"

#include <QHash>

// Plain X11 without a desktop: paints the root window per output with xwallpaper, or with feh
// per Xinerama head where xwallpaper is missing.
class X11WallpaperBackend : public DesktopWallpaperBackend
{
public:
    enum class Setter {
        // xwallpaper when installed, else feh.
        Automatic,
        Xwallpaper,
        Feh,
    };

    explicit X11WallpaperBackend(Setter choice = Setter::Automatic);

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;

private:
    bool applyWithXwallpaper(const DesktopScreen &screen, const QString &picture);
    bool applyWithFeh(const DesktopScreen &screen, const QString &picture);

    Setter setter;
    // What this backend has put on each output, by output name. feh repaints every head in
    // one call, so each call hands it the pictures the other heads keep.
    QHash<QString, QString> shown;
};
