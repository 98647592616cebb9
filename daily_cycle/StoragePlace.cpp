#include "StoragePlace.h"

#include "SharedPreferences.h"
#include "StorageNames.h"

using Key = SharedPreferences::Key;

std::optional<StoragePlace> StoragePlace::current()
{
    const auto folder = SharedPreferences::stringValue(Key::downloadedImagesStoragePath);
    if (!folder || !StorageNames::isUsableFolder(*folder))
        return std::nullopt;
    const auto region = SharedPreferences::stringValue(Key::currentSelectedBingRegion);
    if (!region)
        return std::nullopt;
    return StoragePlace{*folder, *region};
}
