#pragma once

#include <QString>

// What a stored day's info file says about its picture; both empty when it cannot be read.
struct WallpaperInfo
{
    QString copyright;
    QString copyrightLink;

    friend bool operator==(const WallpaperInfo &, const WallpaperInfo &) = default;
};
