#include "HyprlandWallpaperBackend.h"

#include "PlatformLogging.h"
#include "ToolRunner.h"

namespace {

// hyprctl passes hyprpaper's answer on and exits with 0 either way: "ok", or what went wrong.
bool askHyprpaper(const QStringList &request)
{
    const ToolRunner::Result result = ToolRunner::run(
        QStringLiteral("hyprctl"), QStringList{QStringLiteral("hyprpaper")} + request);
    const QByteArray answer = result.standardOutput.trimmed();
    if (result.succeeded && answer == "ok")
        return true;
    qCDebug(lcWallpaper) << "hyprpaper refused" << request << answer;
    return false;
}

} // namespace

bool HyprlandWallpaperBackend::apply(const DesktopScreen &screen, const QString &picture)
{
    // hyprctl joins its arguments with spaces and hyprpaper takes everything after the
    // keyword, and after the first comma for the monitor, so the path needs no quoting.
    return askHyprpaper({QStringLiteral("preload"), picture}) &&
           askHyprpaper({QStringLiteral("wallpaper"), screen.name + QLatin1Char(',') + picture});
}
