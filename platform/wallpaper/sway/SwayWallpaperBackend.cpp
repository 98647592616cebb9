/*
 * Talks to sway through swaymsg and reads its JSON answers. beginJob() replaces the caller's
 * screen list with sway's own outputs where it can, so that the names apply() later sends are
 * names sway knows. apply() refuses text it cannot pass on, quotes the rest and checks the reply
 * to the command.
 */
#include "SwayWallpaperBackend.h"

#include "PlatformLogging.h"
#include "ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString swaymsg = QStringLiteral("swaymsg");

} // namespace

QList<DesktopScreen> SwayWallpaperBackend::beginJob(const QList<DesktopScreen> &listed)
{
    // Falls back to the given list only when the query failed. An empty list from sway is still an
    // answer and is used as it is.
    return DesktopWallpaperBackend::beginJob(outputs().value_or(listed));
}

std::optional<QList<DesktopScreen>> SwayWallpaperBackend::outputs()
{
    const ToolRunner::Result answer = ToolRunner::run(
        swaymsg, {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_outputs")});
    const QJsonDocument document = QJsonDocument::fromJson(answer.standardOutput);
    // Output that is not valid JSON gives a null document, which is not an array either.
    if (!answer.succeeded || !document.isArray())
        return std::nullopt;
    QList<DesktopScreen> list;
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array) {
        const QJsonObject output = value.toObject();
        // An output without an "active" field counts as inactive and is left out too.
        if (!output.value(QLatin1String("active")).toBool())
            continue;
        const QJsonObject rect = output.value(QLatin1String("rect")).toObject();
        list.append(
            {output.value(QLatin1String("name")).toString(),
             QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
                   rect.value(QLatin1String("width")).toInt(),
                   rect.value(QLatin1String("height")).toInt())});
    }
    return list;
}

QString SwayWallpaperBackend::quotedPath(const QString &path)
{
    QString word = QStringLiteral("\"'");
    for (const QChar c : path) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('$') ||
            c == QLatin1Char(' ')) {
            word += QStringLiteral("'\\");
            word += c;
            word += QLatin1Char('\'');
        } else {
            word += c;
        }
    }
    word += QStringLiteral("'\"");
    return word;
}

// The screen name is put between double quotes without escaping, so a name holding a quote or
// backslash is turned down. Such characters in the picture's path are no reason to refuse it.
bool SwayWallpaperBackend::apply(const DesktopScreen &screen, const QString &picture)
{
    // A line break ends the path early inside sway, which still answers success.
    if (picture.contains(QLatin1Char('\n')) || picture.contains(QLatin1Char('\r')) ||
        screen.name.contains(QLatin1Char('"')) || screen.name.contains(QLatin1Char('\\'))) {
        qCDebug(lcWallpaper) << "sway cannot take" << screen.name << picture;
        return false;
    }
    const QString output = QLatin1Char('"') + screen.name + QLatin1Char('"');
    const ToolRunner::Result result = ToolRunner::run(
        swaymsg, {QStringLiteral("-r"), QStringLiteral("output"), output, QStringLiteral("bg"),
                  quotedPath(picture), QStringLiteral("fill")});
    const QJsonDocument reply = QJsonDocument::fromJson(result.standardOutput);
    // An empty array must fail here, as the loop below would find no refusal in it and report
    // success.
    if (!result.succeeded || !reply.isArray() || reply.array().isEmpty())
        return false;
    const QJsonArray replies = reply.array();
    // One refused entry fails the whole call, and an entry without "success" counts as refused.
    for (const QJsonValue &value : replies) {
        if (!value.toObject().value(QLatin1String("success")).toBool()) {
            qCDebug(lcWallpaper) << "sway refused:"
                                 << value.toObject().value(QLatin1String("error"));
            return false;
        }
    }
    return true;
}
