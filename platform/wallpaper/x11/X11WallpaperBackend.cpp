#include "X11WallpaperBackend.h"

#include "PictureFile.h"
#include "PlatformLogging.h"
#include "ToolRunner.h"

#include <algorithm>

namespace {

const QString xwallpaper = QStringLiteral("xwallpaper");
const QString feh = QStringLiteral("feh");

} // namespace

X11WallpaperBackend::X11WallpaperBackend(Setter choice) : setter(choice) {}

bool X11WallpaperBackend::apply(const DesktopScreen &screen, const QString &picture)
{
    switch (setter) {
    case Setter::Xwallpaper:
        return applyWithXwallpaper(screen, picture);
    case Setter::Feh:
        return applyWithFeh(screen, picture);
    case Setter::Automatic:
        break;
    }
    if (ToolRunner::isAvailable(xwallpaper))
        return applyWithXwallpaper(screen, picture);
    if (ToolRunner::isAvailable(feh))
        return applyWithFeh(screen, picture);
    qCDebug(lcWallpaper) << "neither xwallpaper nor feh is installed";
    return false;
}

bool X11WallpaperBackend::applyWithXwallpaper(const DesktopScreen &screen, const QString &picture)
{
    // xwallpaper keeps what the other outputs show; they are named again all the same, so
    // an older version that repaints the whole root does not blank them. A picture removed
    // since is left out: xwallpaper fails as a whole on a file it cannot open.
    QStringList arguments;
    const QList<DesktopScreen> attached = attachedScreens();
    // xwallpaper skips an output it does not know and still reports success.
    const bool known =
        std::any_of(attached.cbegin(), attached.cend(),
                    [&](const DesktopScreen &other) { return other.name == screen.name; });
    if (!known) {
        qCDebug(lcWallpaper) << "no output named" << screen.name;
        return false;
    }
    for (const DesktopScreen &other : attached) {
        const QString kept = shown.value(other.name);
        if (other.name == screen.name || kept.isEmpty() || !PictureFile::isUsable(kept))
            continue;
        arguments << QStringLiteral("--output") << other.name << QStringLiteral("--zoom") << kept;
    }
    arguments << QStringLiteral("--output") << screen.name << QStringLiteral("--zoom") << picture;
    if (!ToolRunner::run(xwallpaper, arguments).succeeded)
        return false;
    shown.insert(screen.name, picture);
    return true;
}

bool X11WallpaperBackend::applyWithFeh(const DesktopScreen &screen, const QString &picture)
{
    // feh takes one file per Xinerama head, in head order, and paints them all at once; the
    // heads come in the order of the screens. A head with nothing of ours yet, or whose
    // picture is gone, gets this picture: feh would otherwise shift the files along.
    const QList<DesktopScreen> attached = attachedScreens();
    QStringList arguments{QStringLiteral("--no-fehbg"), QStringLiteral("--bg-fill")};
    bool found = false;
    for (const DesktopScreen &head : attached) {
        QString file = shown.value(head.name);
        if (head.name == screen.name) {
            file = picture;
            found = true;
        } else if (file.isEmpty() || !PictureFile::isUsable(file)) {
            file = picture;
        }
        arguments << file;
    }
    if (!found) {
        qCDebug(lcWallpaper) << "no Xinerama head for" << screen.name;
        return false;
    }
    if (!ToolRunner::run(feh, arguments).succeeded)
        return false;
    shown.insert(screen.name, picture);
    return true;
}
