#include "LxdeWallpaperBackend.h"

#include "LxdeDesktopConfig.h"
#include "PlatformLogging.h"
#include "ToolRunner.h"

#include <QStandardPaths>

LxdeWallpaperBackend::LxdeWallpaperBackend(const QString &profileName) : profile(profileName) {}

QString LxdeWallpaperBackend::configPath(int monitor) const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pcmanfm/%1/desktop-items-%2.conf").arg(profile).arg(monitor);
}

bool LxdeWallpaperBackend::apply(const DesktopScreen &screen, const QString &picture)
{
    // pcmanfm numbers monitors as GDK does, which is the order of the screen list.
    const QList<DesktopScreen> attached = attachedScreens();
    const qsizetype monitor = attached.indexOf(screen);
    if (monitor < 0)
        return false;
    // "crop" fills the monitor keeping the proportions.
    if (!LxdeDesktopConfig::setWallpaper(configPath(int(monitor)), picture, "crop"))
        return false;
    if (monitor > 0) {
        // pcmanfm 1.3 reloads these files only when its desktop starts again, and restarting
        // the user's desktop from here could leave none, so this monitor shows it next time.
        qCDebug(lcWallpaper) << "pcmanfm shows the picture of" << screen.name
                             << "when its desktop starts again";
        return false;
    }
    return ToolRunner::run(QStringLiteral("pcmanfm"),
                           {QStringLiteral("--profile"), profile, QStringLiteral("--set-wallpaper"),
                            picture, QStringLiteral("--wallpaper-mode"), QStringLiteral("crop")})
        .succeeded;
}
