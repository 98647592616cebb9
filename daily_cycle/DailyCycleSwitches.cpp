#include "DailyCycleSwitches.h"

#include "Bundle.h"
#include "LoginItemService.h"
#include "SharedPreferences.h"

using Key = SharedPreferences::Key;

void DailyCycleSwitches::setLaunchOnSystemStartup(LoginItemService &loginItems, bool on)
{
    SharedPreferences::setBool(Key::willLaunchOnSystemStartup, on);
    loginItems.setLoginItemEnabled(Bundle::loginItemIdentifier(), on);
}

void DailyCycleSwitches::setAutoDownload(bool on)
{
    SharedPreferences::setBool(Key::willAutoDownloadNewImages, on);
}

void DailyCycleSwitches::setAutoChangeWallpaper(bool on)
{
    SharedPreferences::setBool(Key::willAutoChangeWallpaper, on);
}
