/*
 * Sets Plasma's desktop picture by sending plasmashell a generated script over the session bus,
 * and the lock screen's by running a KDE config tool. script() writes the text, apply() sends it
 * and searches what it printed for the marker, so both must agree on setMarker. The lock screen
 * path uses neither the script nor the bus; it depends only on two tool runs that must both
 * succeed.
 */
#include "KdeWallpaperBackend.h"

#include "JavaScriptString.h"
#include "PlatformLogging.h"
#include "ToolRunner.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QUrl>

namespace {

// Goes into the script between single quotes without escaping, so it must hold no quote or
// backslash. It must also not occur in the script's error line, or a caught error would read as
// success.
const QLatin1String setMarker("lumivale-wallpaper-set");

} // namespace

KdeWallpaperBackend::KdeWallpaperBackend(std::chrono::milliseconds callTimeout)
    : timeout(callTimeout)
{}

// Screens are matched by geometry, not by name: a screen at 1920,0 of 2560x1440 gives want =
// [1920, 0, 2560, 1440], and a desktop whose screen differs in one number is skipped. The loop
// does not stop at the first match, so several desktops on that screen all get the picture.
// Desktops with a negative screen number are passed over before their geometry is asked for.
QString KdeWallpaperBackend::script(const DesktopScreen &screen, const QString &pictureUrl)
{
    const QRect g = screen.geometry;
    // A thrown error ends the whole script, so every desktop gets its own try.
    return QStringLiteral("var url = %1;\n"
                          "var want = [%2, %3, %4, %5];\n"
                          "var set = 0;\n"
                          "var all = desktops();\n"
                          "for (var i = 0; i < all.length; ++i) {\n"
                          "    try {\n"
                          "        var d = all[i];\n"
                          "        if (d.screen < 0) continue;\n"
                          "        var r = screenGeometry(d.screen);\n"
                          "        if (r.x != want[0] || r.y != want[1] || r.width != want[2]"
                          " || r.height != want[3]) continue;\n"
                          "        d.wallpaperPlugin = 'org.kde.image';\n"
                          "        d.currentConfigGroup = ['Wallpaper', 'org.kde.image', "
                          "'General'];\n"
                          "        d.writeConfig('Image', url);\n"
                          "        ++set;\n"
                          "    } catch (e) {\n"
                          "        print('lumivale-wallpaper-error ' + e);\n"
                          "    }\n"
                          "}\n"
                          "if (set > 0) print('%6');\n")
        // One pass: a '%' in the URL must not be taken for a later placeholder.
        .arg(JavaScriptString::literal(pictureUrl), QString::number(g.x()), QString::number(g.y()),
             QString::number(g.width()), QString::number(g.height()), setMarker);
}

bool KdeWallpaperBackend::apply(const DesktopScreen &screen, const QString &picture)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
        QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << script(screen, QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
    // Blocks the calling thread until plasmashell answers or the timeout runs out.
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, int(timeout.count()));
    // A timeout arrives as an error message, not as a reply. A reply without arguments carries no
    // script output to search.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcWallpaper) << "plasmashell:" << reply.errorName() << reply.errorMessage();
        return false;
    }
    const QString output = reply.arguments().constFirst().toString();
    qCDebug(lcWallpaper) << "plasmashell for" << screen.name << output.trimmed();
    // A normal reply shows only that the script ran. When no desktop matched, or each matching one
    // threw before it was counted, the marker is absent and the result is false.
    return output.contains(setMarker);
}

bool KdeWallpaperBackend::applyLockScreen(const QString &picture)
{
    // Plasma 6 and 5 keep the file in the same format; either tool writes it.
    const QString tool = ToolRunner::isAvailable(QStringLiteral("kwriteconfig6"))
                             ? QStringLiteral("kwriteconfig6")
                             : QStringLiteral("kwriteconfig5");
    const QString file = QStringLiteral("kscreenlockerrc");
    const QString group = QStringLiteral("--group");
    // The picture plugin, as the desktop script sets it: a lock screen showing a plain colour
    // would not show the picture.
    const ToolRunner::Result plugin =
        ToolRunner::run(tool, {QStringLiteral("--file"), file, group, QStringLiteral("Greeter"),
                               QStringLiteral("--key"), QStringLiteral("WallpaperPlugin"),
                               QStringLiteral("org.kde.image")});
    // Each further --group goes one level deeper, so the key Image lands in Greeter, Wallpaper,
    // org.kde.image, General. The last three are the groups the desktop script selects as well.
    const ToolRunner::Result image = ToolRunner::run(
        tool, {QStringLiteral("--file"), file, group, QStringLiteral("Greeter"), group,
               QStringLiteral("Wallpaper"), group, QStringLiteral("org.kde.image"), group,
               QStringLiteral("General"), QStringLiteral("--key"), QStringLiteral("Image"),
               QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded)});
    qCDebug(lcWallpaper) << tool << "lock screen:" << plugin.exitCode << image.exitCode;
    return plugin.succeeded && image.succeeded;
}
