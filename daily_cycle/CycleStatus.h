#pragma once

#include <QDateTime>
#include <QMetaType>

// What the daily cycle is doing, as its status line tells it: nothing yet, fetching, when the
// archive last answered, when the next try comes after an unanswered pass, or that automatic
// download is off.
struct CycleStatus
{
    enum class Kind { None, Fetching, Updated, Unreachable, DownloadOff };
    Kind kind = Kind::None;
    // Updated: when the archive last answered; Unreachable: when the next try comes, invalid
    // when none is due (automatic download is off).
    QDateTime at;

    bool operator==(const CycleStatus &) const = default;
};

Q_DECLARE_METATYPE(CycleStatus)
