#include "PreferenceKeys.h"

#include "SharedPreferences.h"

#include <QStandardPaths>

using Key = SharedPreferences::Key;
using Type = PreferenceKey::Type;
using Pane = PreferenceKey::Pane;

const QList<PreferenceKey> &PreferenceKeys::all()
{
    // A function-local static is built exactly once, even when two threads get here together;
    // so the folder's fallback is read once per process.
    static const QList<PreferenceKey> keys{
        {Key::willLaunchOnSystemStartup, Type::Bool, QStringLiteral("false"), std::nullopt,
         Pane::General, true, QStringLiteral("start at login (the XDG autostart entry)")},
        {Key::willDisplayIconInDock, Type::Bool, QStringLiteral("false"), std::nullopt,
         Pane::General, true,
         QStringLiteral("the windows appear in the task bar and window switcher")},
        {Key::willAutoDownloadNewImages, Type::Bool, QStringLiteral("false"), std::nullopt,
         Pane::General, true, QStringLiteral("fetch the recent days every hour")},
        {Key::willAutoChangeWallpaper, Type::Bool, QStringLiteral("false"), std::nullopt,
         Pane::General, true, QStringLiteral("show today once a pass has fetched it")},
        {Key::downloadedImagesStoragePath, Type::String,
         QStringLiteral("the pictures folder + `/Lumivale`"),
         QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
             QStringLiteral("/Lumivale"),
         Pane::General, true, QStringLiteral("the folder of the pictures")},
        {Key::currentSelectedBingRegion, Type::String, QStringLiteral("empty (none)"), QString(),
         Pane::General, true, QStringLiteral("the region's code")},
        {Key::currentSelectedImageDate, Type::String, QStringLiteral("none"), std::nullopt,
         Pane::None, true, QStringLiteral("the day shown (`yyyy-MM-dd`), shown again at start")},
        {Key::pictureSize, Type::String, QStringLiteral("`standard`"), std::nullopt, Pane::Pictures,
         true, QStringLiteral("`standard`, `screen` (match the largest screen) or `largest`")},
        {Key::keepPicturesDays, Type::Int, QStringLiteral("0 (for ever)"), std::nullopt,
         Pane::Pictures, true,
         QStringLiteral("days after which pictures go to the trash: 0, 31, 92 or 366")},
        {Key::changePicture, Type::String, QStringLiteral("`newDay`"), std::nullopt, Pane::Pictures,
         true,
         QStringLiteral("`newDay`, `hourlyAll`, `hourlyFavourites` or `dailyFavourites`: another "
                        "stored day every hour or every day")},
        {Key::willChangeLockScreen, Type::Bool, QStringLiteral("false"), std::nullopt,
         Pane::Pictures, true,
         QStringLiteral("also the lock screen, where the desktop has its own")},
        {Key::willNotifyNewPicture, Type::Bool, QStringLiteral("false"), std::nullopt,
         Pane::Pictures, true, QStringLiteral("a notification when a pass brings a new day")},
        {Key::willDownloadOnMetered, Type::Bool, QStringLiteral("false"), std::nullopt,
         Pane::Pictures, true, QStringLiteral("pictures too on a metered connection")},
    };
    return keys;
}

const PreferenceKey *PreferenceKeys::find(const QString &name)
{
    for (const PreferenceKey &key : all())
        if (key.name == name)
            return &key;
    return nullptr;
}

QStringList PreferenceKeys::ofPane(Pane pane)
{
    QStringList names;
    for (const PreferenceKey &key : all())
        if (key.pane == pane)
            names.append(key.name);
    return names;
}
