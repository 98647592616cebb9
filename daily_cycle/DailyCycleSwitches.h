#pragma once

class LoginItemService;

// The three switches of the daily cycle as the General pane's check boxes turn them, for every
// place that turns them (the pane, the popover's welcome row).
class DailyCycleSwitches
{
public:
    DailyCycleSwitches() = delete;

    // Stores the choice, then registers or unregisters the login item; a registration that
    // fails keeps the choice stored.
    static void setLaunchOnSystemStartup(LoginItemService &loginItems, bool on);
    static void setAutoDownload(bool on);
    static void setAutoChangeWallpaper(bool on);
};
