#pragma once

#include <QList>
#include <QString>

// How the Pictures pane's choices read, for the pane and for what they steer alike.
class PicturePreferences
{
public:
    PicturePreferences() = delete;

    enum class PictureSize {
        Standard, // the address the archive names ("standard")
        Screen,   // the large picture when the largest screen is larger than 1920x1080 ("screen")
        Largest,  // always the large picture ("largest")
    };

    // "PictureSize"; a missing or unknown value reads as Standard.
    static PictureSize pictureSize();
    // The stored spelling of a size.
    static QString textOf(PictureSize size);

    // How the desktop picture changes beside the automatic change to a new day.
    enum class ChangePicture {
        WithNewDay,           // "newDay": only with each new day, as without a shuffle
        HourlyFromAll,        // "hourlyAll": every hour, another stored day
        HourlyFromFavourites, // "hourlyFavourites": every hour, another favourite
        DailyFromFavourites,  // "dailyFavourites": at each day's start, another favourite
    };

    // "ChangePicture"; a missing or unknown value reads as WithNewDay, which shuffles nothing.
    static ChangePicture changePicture();
    // The stored spelling of a choice.
    static QString textOf(ChangePicture choice);

    // The offered ages, in days, after which pictures go to the trash; 0 keeps them for ever.
    static const QList<int> &keepPicturesChoices();
    // "KeepPicturesDays"; a value that is not one of the choices keeps pictures for ever.
    static int keepPicturesDays();
};
