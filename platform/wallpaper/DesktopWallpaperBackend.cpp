#include "DesktopWallpaperBackend.h"

#include "PictureFile.h"
#include "PlatformLogging.h"

#include <QGuiApplication>
#include <QScreen>

QList<DesktopScreen> DesktopWallpaperBackend::screens() const
{
    QList<DesktopScreen> list;
    const QList<QScreen *> attached = QGuiApplication::screens();
    for (const QScreen *screen : attached)
        list.append({screen->name(), screen->geometry()});
    return list;
}

QList<DesktopScreen> DesktopWallpaperBackend::beginJob(const QList<DesktopScreen> &listed)
{
    jobScreens = listed;
    return listed;
}

QList<DesktopScreen> DesktopWallpaperBackend::attachedScreens() const
{
    return jobScreens ? *jobScreens : screens();
}

bool DesktopWallpaperBackend::setPicture(const DesktopScreen &screen, const QString &picture)
{
    return isUsable(picture) && apply(screen, picture);
}

bool DesktopWallpaperBackend::setLockScreenPicture(const QString &picture)
{
    return isUsable(picture) && applyLockScreen(picture);
}

bool DesktopWallpaperBackend::applyLockScreen(const QString &picture)
{
    Q_UNUSED(picture);
    return false;
}

bool DesktopWallpaperBackend::isUsable(const QString &picture)
{
    if (PictureFile::isUsable(picture))
        return true;
    qCDebug(lcWallpaper) << "not a usable picture:" << picture;
    return false;
}
