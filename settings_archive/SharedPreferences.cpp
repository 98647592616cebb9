#include "SharedPreferences.h"

#include "PreferenceKeys.h"

#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

// The user's own file, $XDG_CONFIG_HOME/Lumivale/Lumivale.conf, where the native format of
// organisation and application "Lumivale" keeps it. Named outright, QSettings looks for no
// system-wide files beside it: those would be checked again on every read.
QSettings store()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Lumivale/Lumivale.conf"),
                     QSettings::IniFormat);
}

// The values setStringSoon has been given and the file does not hold yet, and the one thread
// that writes them. QSettings objects on two threads may share a file.
struct PendingWrites
{
    QMutex mutex;
    QHash<QString, QString> values;
    bool queued = false;
    QThreadPool writer;

    PendingWrites()
    {
        writer.setMaxThreadCount(1);
        // The thread ends soon after its write, so an idle program keeps no thread for it.
        writer.setExpiryTimeout(1000);
    }
    ~PendingWrites() { writer.waitForDone(); }
};

PendingWrites &pending()
{
    static PendingWrites writes;
    return writes;
}

std::optional<QString> pendingValue(const QString &key)
{
    PendingWrites &writes = pending();
    const QMutexLocker locker(&writes.mutex);
    const auto value = writes.values.constFind(key);
    if (value == writes.values.constEnd())
        return std::nullopt;
    return *value;
}

// On the writer's thread: what is pending now goes into the file; a value given again
// meanwhile stays pending, for the run that giving it queued.
void writePending()
{
    PendingWrites &writes = pending();
    QHash<QString, QString> values;
    {
        const QMutexLocker locker(&writes.mutex);
        values = writes.values;
        writes.queued = false;
    }
    {
        QSettings settings = store();
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            settings.setValue(value.key(), value.value());
    } // written and flushed as it goes
    const QMutexLocker locker(&writes.mutex);
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const auto now = writes.values.constFind(value.key());
        if (now != writes.values.constEnd() && *now == value.value())
            writes.values.erase(now);
    }
}

// What the key reads as in this process: a value pending for the file, else the file's.
QVariant valueOf(const QString &key)
{
    if (const auto value = pendingValue(key))
        return *value;
    return store().value(key);
}

// The settings file holds text; a Bool written by us reads back as "true" or "false".
bool readsAsTrue(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"yes")
        return true;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber && number != 0;
}

// Whether the file holds `value` for `key` in the same spelling.
bool storedAs(const QSettings &settings, const QString &key, const QVariant &value)
{
    const QVariant stored = settings.value(key);
    return stored.isValid() && stored.typeId() != QMetaType::QStringList &&
           stored.toString() == value.toString();
}

// Writes `value` unless the file already holds it in the same spelling.
void writeUnlessStored(const QString &key, const QVariant &value)
{
    // A value still on its way would land after this one.
    if (pendingValue(key))
        SharedPreferences::finishPendingWrites();
    QSettings settings = store();
    if (storedAs(settings, key, value))
        return;
    settings.setValue(key, value);
    emit SharedPreferences::changes().changed(key);
}

} // namespace

const QHash<QString, QString> &SharedPreferences::defaultValues()
{
    // A function-local static is built exactly once, even when two threads get here together.
    static const QHash<QString, QString> values = [] {
        QHash<QString, QString> fallbacks;
        for (const PreferenceKey &key : PreferenceKeys::all())
            if (key.storeFallback)
                fallbacks.insert(key.name, *key.storeFallback);
        return fallbacks;
    }();
    return values;
}

std::optional<QString> SharedPreferences::stringValue(const QString &key)
{
    const QVariant stored = valueOf(key);
    if (stored.isValid())
        return stored.toString();
    const auto fallback = defaultValues().constFind(key);
    if (fallback != defaultValues().constEnd())
        return *fallback;
    return std::nullopt;
}

bool SharedPreferences::boolValue(const QString &key)
{
    return readsAsTrue(valueOf(key));
}

int SharedPreferences::intValue(const QString &key)
{
    bool isNumber = false;
    const int number = valueOf(key).toString().trimmed().toInt(&isNumber);
    return isNumber ? number : 0;
}

void SharedPreferences::setString(const QString &key, const QString &value)
{
    writeUnlessStored(key, value);
}

void SharedPreferences::setBool(const QString &key, bool value)
{
    writeUnlessStored(key, value);
}

void SharedPreferences::setInt(const QString &key, int value)
{
    writeUnlessStored(key, value);
}

void SharedPreferences::setStringSoon(const QString &key, const QString &value)
{
    const std::optional<QString> waiting = pendingValue(key);
    if (waiting ? *waiting == value : storedAs(store(), key, value))
        return;
    {
        PendingWrites &writes = pending();
        const QMutexLocker locker(&writes.mutex);
        writes.values.insert(key, value);
        if (!writes.queued) {
            writes.queued = true;
            writes.writer.start(writePending);
        }
    }
    emit changes().changed(key);
}

void SharedPreferences::finishPendingWrites()
{
    pending().writer.waitForDone();
}

void SharedPreferences::removeAllPreferences()
{
    finishPendingWrites();
    QSettings settings = store();
    QStringList keys = settings.allKeys();
    // Every value but those the table keeps through a reset; keys the program does not know
    // go too.
    keys.removeIf([](const QString &key) {
        const PreferenceKey *row = PreferenceKeys::find(key);
        return row && !row->clearedByReset;
    });
    for (const QString &key : keys)
        settings.remove(key);
    settings.sync();
    for (const QString &key : keys)
        emit changes().changed(key);
}

bool SharedPreferences::hasStoredValues()
{
    return !store().allKeys().isEmpty();
}

PreferenceChanges &SharedPreferences::changes()
{
    static PreferenceChanges notifier;
    return notifier;
}
