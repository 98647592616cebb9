#include "LxqtWallpaperBackend.h"

#include "PlatformLogging.h"
#include "ToolRunner.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// "stretch" fills the screen. pcmanfm-qt 1.2 takes "zoom" on its command line but draws
// nothing with it.
const QString fillMode = QStringLiteral("stretch");

} // namespace

LxqtWallpaperBackend::LxqtWallpaperBackend(const QString &profileName) : profile(profileName) {}

QString LxqtWallpaperBackend::settingsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pcmanfm-qt/%1/settings.conf").arg(profile);
}

bool LxqtWallpaperBackend::apply(const DesktopScreen &, const QString &picture)
{
    const bool set = ToolRunner::run(QStringLiteral("pcmanfm-qt"),
                                     {QStringLiteral("--set-wallpaper"), picture,
                                      QStringLiteral("--wallpaper-mode"), fillMode})
                         .succeeded;
    if (!set)
        return false;

    // pcmanfm-qt 1.2 shows the mode it is given but saves its old one, and a fresh profile's
    // "none" would show no picture once the desktop starts again. The file is pcmanfm-qt's own
    // QSettings file, so QSettings keeps the rest of it as it was.
    const QString path = settingsPath();
    if (QFileInfo::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        const QString mode = settings.value(QStringLiteral("Desktop/WallpaperMode")).toString();
        if (mode.isEmpty() || mode == u"none") {
            settings.setValue(QStringLiteral("Desktop/WallpaperMode"), fillMode);
            settings.sync();
            qCDebug(lcWallpaper) << "pcmanfm-qt wallpaper mode" << mode << "->" << fillMode;
        }
    }
    return true;
}
