#pragma once

#include <QString>

// Starts an application bundle the way the desktop starts a program: its executable runs on
// its own and outlives the caller.
class ApplicationLauncher
{
public:
    ApplicationLauncher() = delete;

    // The executable that launching `bundlePath` runs: Contents/bin/<Name> for "<Name>.app".
    static QString executableOf(const QString &bundlePath);
    // Starts the bundle's executable detached, without arguments. False when nothing started.
    static bool launchApplication(const QString &bundlePath);
};
