#pragma once

#include "WallpaperBackend.h"

#include <optional>

// Base of the real desktops' backends: the screens are QGuiApplication's, and a picture is
// handed to the desktop, or to its lock screen, only when it exists and decodes as an image.
class DesktopWallpaperBackend : public WallpaperBackend
{
public:
    QList<DesktopScreen> screens() const override;
    // Keeps the job's screens for attachedScreens().
    QList<DesktopScreen> beginJob(const QList<DesktopScreen> &listed) override;
    bool setPicture(const DesktopScreen &screen, const QString &picture) final;
    bool setLockScreenPicture(const QString &picture) final;

protected:
    // Hands a checked picture to the desktop for one screen.
    virtual bool apply(const DesktopScreen &screen, const QString &picture) = 0;
    // Hands a checked picture to the lock screen; a desktop without one of its own sets none.
    virtual bool applyLockScreen(const QString &picture);
    // Every screen of the change being made: the list of the job begun last, or screens()
    // before any job (a direct call on the GUI thread).
    QList<DesktopScreen> attachedScreens() const;

private:
    static bool isUsable(const QString &picture);

    std::optional<QList<DesktopScreen>> jobScreens;
};
