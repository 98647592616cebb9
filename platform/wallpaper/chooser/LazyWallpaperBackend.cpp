#include "LazyWallpaperBackend.h"

#include "NullWallpaperBackend.h"

LazyWallpaperBackend::LazyWallpaperBackend(Maker make) : maker(std::move(make)) {}

LazyWallpaperBackend::~LazyWallpaperBackend() = default;

WallpaperBackend &LazyWallpaperBackend::backend() const
{
    std::call_once(once, [this] {
        made = maker ? maker() : nullptr;
        if (!made)
            made = std::make_unique<NullWallpaperBackend>();
    });
    return *made;
}

QList<DesktopScreen> LazyWallpaperBackend::screens() const
{
    return backend().screens();
}

QList<DesktopScreen> LazyWallpaperBackend::beginJob(const QList<DesktopScreen> &listed)
{
    return backend().beginJob(listed);
}

bool LazyWallpaperBackend::setPicture(const DesktopScreen &screen, const QString &picture)
{
    return backend().setPicture(screen, picture);
}

WallpaperBackend::LockScreen LazyWallpaperBackend::lockScreen() const
{
    return backend().lockScreen();
}

bool LazyWallpaperBackend::setLockScreenPicture(const QString &picture)
{
    return backend().setLockScreenPicture(picture);
}
