#include "XfceWallpaperBackend.h"

#include "PlatformLogging.h"
#include "ToolRunner.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString tool = QStringLiteral("xfconf-query");
const QString desktopChannel = QStringLiteral("xfce4-desktop");
// Zoomed: fills the monitor, cropping what does not fit, like the other desktops.
const QString zoomedStyle = QStringLiteral("5");
// More workspaces than anyone uses; guards against a nonsensical count.
constexpr int maximumWorkspaces = 64;

bool query(const QStringList &arguments)
{
    return ToolRunner::run(tool, arguments).succeeded;
}

} // namespace

bool XfceWallpaperBackend::apply(const DesktopScreen &screen, const QString &picture)
{
    // The channel's property names, one a line.
    const ToolRunner::Result listed =
        ToolRunner::run(tool, {QStringLiteral("-c"), desktopChannel, QStringLiteral("-l")});
    if (!listed.succeeded)
        return false;
    QSet<QString> properties;
    const QStringList lines = QString::fromUtf8(listed.standardOutput).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('/')))
            properties.insert(line.trimmed());
    }

    const QString monitor = QStringLiteral("/backdrop/screen0/monitor") + screen.name;
    QSet<int> workspaces{0};
    const QRegularExpression existing(QLatin1Char('^') + QRegularExpression::escape(monitor) +
                                      QStringLiteral("/workspace(\\d+)/last-image$"));
    for (const QString &property : std::as_const(properties)) {
        const QRegularExpressionMatch match = existing.match(property);
        if (match.hasMatch())
            workspaces.insert(match.captured(1).toInt());
    }
    bool ok = false;
    const ToolRunner::Result count =
        ToolRunner::run(tool, {QStringLiteral("-c"), QStringLiteral("xfwm4"), QStringLiteral("-p"),
                               QStringLiteral("/general/workspace_count")});
    const int workspaceCount = QString::fromUtf8(count.standardOutput).trimmed().toInt(&ok);
    if (count.succeeded && ok) {
        for (int workspace = 0; workspace < std::min(workspaceCount, maximumWorkspaces);
             ++workspace)
            workspaces.insert(workspace);
    }

    QList<int> ordered(workspaces.cbegin(), workspaces.cend());
    std::sort(ordered.begin(), ordered.end());
    bool allSet = true;
    for (const int workspace : std::as_const(ordered)) {
        const QString base = monitor + QStringLiteral("/workspace") + QString::number(workspace);
        const QString image = base + QStringLiteral("/last-image");
        const QString style = base + QStringLiteral("/image-style");
        const bool set = properties.contains(image)
                             ? query({QStringLiteral("-c"), desktopChannel, QStringLiteral("-p"),
                                      image, QStringLiteral("-s"), picture})
                             : query({QStringLiteral("-c"), desktopChannel, QStringLiteral("-p"),
                                      image, QStringLiteral("-n"), QStringLiteral("-t"),
                                      QStringLiteral("string"), QStringLiteral("-s"), picture});
        // A style the user chose stays; a new entry gets one, or xfdesktop may show none.
        if (set && !properties.contains(style))
            query({QStringLiteral("-c"), desktopChannel, QStringLiteral("-p"), style,
                   QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("int"),
                   QStringLiteral("-s"), zoomedStyle});
        if (!set)
            qCDebug(lcWallpaper) << "xfconf refused" << image;
        allSet = allSet && set;
    }
    return allSet;
}
