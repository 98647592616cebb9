#include "GnomeWallpaperBackend.h"

#include "common/GSettingsTool.h"

#include <QUrl>

bool GnomeWallpaperBackend::apply(const DesktopScreen &, const QString &picture)
{
    const QString schema = QStringLiteral("org.gnome.desktop.background");
    const QString uri = QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded);
    // Both keys, or a user with the dark style keeps yesterday's picture.
    const bool light = GSettingsTool::setString(schema, QStringLiteral("picture-uri"), uri);
    const bool dark = GSettingsTool::setString(schema, QStringLiteral("picture-uri-dark"), uri);
    return light && dark;
}
