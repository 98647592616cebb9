#pragma once

#include <QString>

#include <optional>

// Where the days are stored and under which region, as the preferences give it at this moment.
struct StoragePlace
{
    QString folder;
    QString region;

    // The storage folder and region; nothing when either is absent or the folder is unusable
    // (empty or relative: see StorageNames::isUsableFolder).
    static std::optional<StoragePlace> current();

    bool operator==(const StoragePlace &) const = default;
};
