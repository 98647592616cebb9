#include "MateWallpaperBackend.h"

#include "common/GSettingsTool.h"

bool MateWallpaperBackend::apply(const DesktopScreen &, const QString &picture)
{
    // A plain path: caja falls back to the default picture when given a file:// URI.
    return GSettingsTool::setString(QStringLiteral("org.mate.background"),
                                    QStringLiteral("picture-filename"), picture);
}
