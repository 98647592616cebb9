#pragma once

#include "DesktopWallpaperBackend.h"

#include <optional>

// sway and other wlroots desktops that take sway's IPC: a picture per output, drawn by swaybg.
class SwayWallpaperBackend : public DesktopWallpaperBackend
{
public:
    // The active outputs as sway names them, asked on the applier's thread; the listed (Qt's)
    // screens only where sway does not answer. Under XWayland Qt's screens carry names that
    // sway does not know.
    QList<DesktopScreen> beginJob(const QList<DesktopScreen> &listed) override;

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;

private:
    // sway's active outputs, or none when it does not answer.
    static std::optional<QList<DesktopScreen>> outputs();
    // The path as one argument of a sway command. sway strips the command's quotes, then
    // expands the argument like a shell word (wordexp) and squeezes double spaces, so the
    // path goes in single quotes with ' " $ and space outside them, escaped.
    static QString quotedPath(const QString &path);
};
