#pragma once

#include <QByteArray>
#include <QString>

// The per-monitor desktop file of pcmanfm (desktop-items-N.conf). Edited as text: only the
// picture keys of the "[*]" group change, everything else stays byte for byte.
class LxdeDesktopConfig
{
public:
    LxdeDesktopConfig() = delete;

    // `contents` with wallpaper=`picture` and wallpaper_mode=`mode` in its "[*]" group, which is
    // added when missing.
    static QByteArray withWallpaper(const QByteArray &contents, const QString &picture,
                                    const QByteArray &mode);
    // Rewrites the file at `path` (made if missing) atomically.
    static bool setWallpaper(const QString &path, const QString &picture, const QByteArray &mode);
};
