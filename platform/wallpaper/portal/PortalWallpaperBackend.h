#pragma once

#include "DesktopWallpaperBackend.h"

#include <chrono>

// Any desktop with a desktop portal that offers the wallpaper interface. The portal sets one
// picture for all screens.
class PortalWallpaperBackend final : public DesktopWallpaperBackend
{
public:
    explicit PortalWallpaperBackend(std::chrono::milliseconds responseTimeout = defaultTimeout);

    static constexpr std::chrono::milliseconds defaultTimeout{15000};

    // The portal sets the lock screen's picture with the desktop's, in one call.
    LockScreen lockScreen() const override { return LockScreen::OwnPicture; }

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
    bool applyLockScreen(const QString &picture) override;

private:
    // One SetWallpaperURI request; `setOn` is "background", "lockscreen" or "both".
    bool request(const QString &picture, const QString &setOn);

    std::chrono::milliseconds timeout;
};
