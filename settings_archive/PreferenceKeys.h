#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One preference the program keeps: its key, how it is stored, what a missing value reads as,
// the preferences pane that shows it, and whether Reset clears it.
struct PreferenceKey
{
    enum class Type { Bool, String, Int };
    enum class Pane { None, General, Pictures };

    QString name;
    Type type = Type::Bool;
    // What a missing value reads as, as the user reads it (for the README's list).
    QString shownDefault;
    // The fallback SharedPreferences::stringValue gives for a missing value; only the storage
    // folder and the region have one, every other reader has its own rule.
    std::optional<QString> storeFallback;
    Pane pane = Pane::None;
    bool clearedByReset = true;
    // What it means, in a few words (for the README's list).
    QString meaning;
};

// Every preference key, in one table: the stores (fallbacks and Reset), the panes' reload and
// the README's list of keys read it. Adding a key is one row here plus its use.
class PreferenceKeys
{
public:
    PreferenceKeys() = delete;

    // Every key, in the order the README lists them; built once, on first use.
    static const QList<PreferenceKey> &all();
    // The row of `name`; none for a key the program does not keep.
    static const PreferenceKey *find(const QString &name);
    // The keys a pane shows, which it reloads when one changes.
    static QStringList ofPane(PreferenceKey::Pane pane);
};
