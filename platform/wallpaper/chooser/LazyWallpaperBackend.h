#pragma once

#include "WallpaperBackend.h"

#include <functional>
#include <memory>
#include <mutex>

// A desktop-picture backend made on its first use, not before: choosing one asks the session
// bus which desktop runs (a round trip or two), which the program's start need not wait for.
// Every call goes to the backend `make` gives, made once, on whichever thread asks first; the
// calls keep the WallpaperBackend contract of that backend.
class LazyWallpaperBackend final : public WallpaperBackend
{
public:
    using Maker = std::function<std::unique_ptr<WallpaperBackend>()>;

    explicit LazyWallpaperBackend(Maker make);
    ~LazyWallpaperBackend() override;

    QList<DesktopScreen> screens() const override;
    QList<DesktopScreen> beginJob(const QList<DesktopScreen> &listed) override;
    bool setPicture(const DesktopScreen &screen, const QString &picture) override;
    LockScreen lockScreen() const override;
    bool setLockScreenPicture(const QString &picture) override;

private:
    WallpaperBackend &backend() const;

    Maker maker;
    mutable std::once_flag once;
    mutable std::unique_ptr<WallpaperBackend> made;
};
