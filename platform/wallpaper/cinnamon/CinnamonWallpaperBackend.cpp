#include "CinnamonWallpaperBackend.h"

#include "common/GSettingsTool.h"

#include <QUrl>

bool CinnamonWallpaperBackend::apply(const DesktopScreen &, const QString &picture)
{
    return GSettingsTool::setString(QStringLiteral("org.cinnamon.desktop.background"),
                                    QStringLiteral("picture-uri"),
                                    QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
}
