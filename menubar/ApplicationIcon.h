#pragma once

// The application's icon for its windows: the icon theme's icon named after the bundle
// identifier, else the built-in one. The theme is looked up when a window first needs the icon,
// not at start-up, where the look-up would hold up the tray icon.
class ApplicationIcon
{
public:
    ApplicationIcon() = delete;

    // Gives every window of the application the icon; later calls do nothing.
    static void install();
};
