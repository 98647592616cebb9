#include "SharedPreferences.h"

#include "PreferenceKeys.h"

#include <QSettings>
#include <QStandardPaths>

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

// Writes `value` unless the file already holds it in the same spelling.
void writeUnlessStored(const QString &key, const QVariant &value)
{
    QSettings settings = store();
    const QVariant stored = settings.value(key);
    if (stored.isValid() && stored.typeId() != QMetaType::QStringList &&
        stored.toString() == value.toString())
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
    const QVariant stored = store().value(key);
    if (stored.isValid())
        return stored.toString();
    const auto fallback = defaultValues().constFind(key);
    if (fallback != defaultValues().constEnd())
        return *fallback;
    return std::nullopt;
}

bool SharedPreferences::boolValue(const QString &key)
{
    return readsAsTrue(store().value(key));
}

int SharedPreferences::intValue(const QString &key)
{
    bool isNumber = false;
    const int number = store().value(key).toString().trimmed().toInt(&isNumber);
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

void SharedPreferences::removeAllPreferences()
{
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
