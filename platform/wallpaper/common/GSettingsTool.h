#pragma once

#include <QString>

#include <optional>

// Reads and writes string keys through the `gsettings` tool, so the desktop's own settings
// backend (dconf) takes the change and every program watching the key sees it.
class GSettingsTool
{
public:
    GSettingsTool() = delete;

    // Sets the key and reads it back. A missing tool or schema, an unknown key, or a value
    // that does not stick (without a reachable dconf service gsettings loses the write and
    // still exits with 0) all give false.
    static bool setString(const QString &schema, const QString &key, const QString &value);
    // The key's value; absent when the tool, schema or key is missing or not a string.
    static std::optional<QString> stringValue(const QString &schema, const QString &key);
};
