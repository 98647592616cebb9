#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// Tells, inside this process, which preference a write or a reset has changed.
class PreferenceChanges : public QObject
{
    Q_OBJECT

signals:
    // `key` now holds another value, or none after a reset.
    void changed(const QString &key);
};

// The user's choices, kept in the per-user settings file
// ($XDG_CONFIG_HOME/Lumivale/Lumivale.conf). Every read goes to the store anew, but for a
// value setStringSoon has not yet written. Called on the main thread.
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

        // The Pictures pane's choices; none has a fallback entry.
        static inline const QString willDownloadOnMetered = QStringLiteral("WillDownloadOnMetered");
        static inline const QString pictureSize = QStringLiteral("PictureSize");
        static inline const QString keepPicturesDays = QStringLiteral("KeepPicturesDays");
        static inline const QString willChangeLockScreen = QStringLiteral("WillChangeLockScreen");
        static inline const QString willNotifyNewPicture = QStringLiteral("WillNotifyNewPicture");
        static inline const QString changePicture = QStringLiteral("ChangePicture");
    };

    // Fallbacks of the string keys; built once, on first use.
    static const QHash<QString, QString> &defaultValues();

    // The stored string (an empty one included), else the fallback, else nothing.
    static std::optional<QString> stringValue(const QString &key);
    // The stored Bool; false when nothing is stored.
    static bool boolValue(const QString &key);
    // The stored whole number; 0 when nothing, or no number, is stored.
    static int intValue(const QString &key);

    // Each writes only when the stored value differs, so an unchanged choice costs no rewrite of
    // the settings file, and then tells changes().
    static void setString(const QString &key, const QString &value);
    static void setBool(const QString &key, bool value);
    static void setInt(const QString &key, int value);
    // The same for a value written at the user's every step (the day shown), on a thread of
    // its own: the settings file's lock and flush cost milliseconds the step should not wait
    // for. This process reads the value back at once; the file has it a moment later. Any
    // other write of the key and a reset wait for it first.
    static void setStringSoon(const QString &key, const QString &value);
    // Waits until every value given to setStringSoon is in the file; the program calls it as
    // it ends.
    static void finishPendingWrites();

    // Removes every value the application stored (but those PreferenceKeys keeps through a
    // reset), and tells changes() of each.
    static void removeAllPreferences();
    // Whether the store holds any value at all; none on the very first start.
    static bool hasStoredValues();

    // The process's one notifier of changed preferences; made on first use, on the main thread.
    static PreferenceChanges &changes();
};
