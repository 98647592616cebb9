#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The user's seven choices, kept in the per-user settings file
// ($XDG_CONFIG_HOME/Lumivale/Lumivale.conf). Every read goes to the store anew.
class SharedPreferences
{
public:
    SharedPreferences() = delete;

    class Key
    {
    public:
        Key() = delete;

        static inline const QString willLaunchOnSystemStartup =
            QStringLiteral("WillLaunchOnSystemStartup");
        static inline const QString willDisplayIconInDock = QStringLiteral("WillDisplayIconInDock");
        static inline const QString willAutoDownloadNewImages =
            QStringLiteral("WillAutoDownloadNewImages");
        static inline const QString willAutoChangeWallpaper =
            QStringLiteral("WillAutoChangeWallpaper");
        static inline const QString downloadedImagesStoragePath =
            QStringLiteral("DownloadedImagesStoragePath");
        static inline const QString currentSelectedBingRegion =
            QStringLiteral("CurrentSelectedBingRegion");
        static inline const QString currentSelectedImageDate =
            QStringLiteral("CurrentSelectedImageDate");
    };

    // Fallbacks of the string keys; built once, on first use.
    static const QHash<QString, QString> &defaultValues();

    // The stored string (an empty one included), else the fallback, else nothing.
    static std::optional<QString> stringValue(const QString &key);
    // The stored Bool; false when nothing is stored.
    static bool boolValue(const QString &key);

    static void setString(const QString &key, const QString &value);
    static void setBool(const QString &key, bool value);

    // Removes every value the application stored.
    static void removeAllPreferences();
};
