#pragma once

#include "WallpaperBackend.h"

#include <QList>
#include <QString>

// One showing of a day's picture, as the applier carries it out: everything it needs is taken
// on the GUI thread when the job is made, so the applier's thread touches no GUI state.
struct WallpaperJob
{
    // The picture file, an absolute path.
    QString picture;
    // The screens to set, in the platform's order, as listed when the job was made.
    QList<DesktopScreen> screens;
    // Also the lock screen's picture (only where the desktop keeps one of its own).
    bool lockScreen = false;
};
