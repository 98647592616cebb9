#pragma once

#include <QString>

// What a stored day's info file says about its picture; all empty when it cannot be read.
struct WallpaperInfo
{
    QString copyright;
    QString copyrightLink;
    // The day's headline (`title`), empty when the entry has none; it never decides whether
    // the info can be read.
    QString title;

    friend bool operator==(const WallpaperInfo &, const WallpaperInfo &) = default;
};
