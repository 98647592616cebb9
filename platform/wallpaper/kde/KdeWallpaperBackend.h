#pragma once

#include "DesktopWallpaperBackend.h"

#include <chrono>

// KDE Plasma 5 and 6: a desktop script run by plasmashell over D-Bus sets the picture of the
// desktops on one screen.
class KdeWallpaperBackend final : public DesktopWallpaperBackend
{
public:
    explicit KdeWallpaperBackend(std::chrono::milliseconds callTimeout = defaultTimeout);

    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    // The script for one screen. It prints a marker when it set at least one desktop.
    static QString script(const DesktopScreen &screen, const QString &pictureUrl);

    // The lock screen's picture is the Greeter's own, in kscreenlockerrc.
    LockScreen lockScreen() const override { return LockScreen::OwnPicture; }

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;
    bool applyLockScreen(const QString &picture) override;

private:
    std::chrono::milliseconds timeout;
};
