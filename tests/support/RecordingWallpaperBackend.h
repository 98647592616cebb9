#pragma once

#include "WallpaperBackend.h"

#include <QSet>
#include <QStringList>

// Stands in for the desktop where the core is tested without one: records what it was asked
// to set, and fails the screens it is told to fail.
class RecordingWallpaperBackend final : public WallpaperBackend
{
public:
    struct Call
    {
        DesktopScreen screen;
        QString picture;
        friend bool operator==(const Call &, const Call &) = default;
    };

    QList<DesktopScreen> attached;
    QSet<QString> failingScreens;
    QList<Call> calls;
    mutable int screenQueries = 0;
    // What the lock screen shows, whether setting it fails, and the pictures it was given.
    LockScreen lockScreenKind = LockScreen::Unknown;
    bool lockScreenFails = false;
    QStringList lockScreenPictures;

    // Back to a desktop that has recorded nothing and fails nothing, with these screens.
    void reset(QList<DesktopScreen> screens = {})
    {
        attached = std::move(screens);
        failingScreens.clear();
        calls.clear();
        screenQueries = 0;
        lockScreenKind = LockScreen::Unknown;
        lockScreenFails = false;
        lockScreenPictures.clear();
    }

    QList<DesktopScreen> screens() const override
    {
        ++screenQueries;
        return attached;
    }
    bool setPicture(const DesktopScreen &screen, const QString &picture) override
    {
        calls.append({screen, picture});
        return !failingScreens.contains(screen.name);
    }
    LockScreen lockScreen() const override { return lockScreenKind; }
    bool setLockScreenPicture(const QString &picture) override
    {
        lockScreenPictures.append(picture);
        return !lockScreenFails;
    }
};
