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

protected:
    bool apply(const DesktopScreen &screen, const QString &picture) override;

private:
    std::chrono::milliseconds timeout;
};
