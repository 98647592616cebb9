#include "PicturePreferences.h"

#include "SharedPreferences.h"

using Key = SharedPreferences::Key;

PicturePreferences::PictureSize PicturePreferences::pictureSize()
{
    const QString stored = SharedPreferences::stringValue(Key::pictureSize).value_or(QString());
    for (const PictureSize size : {PictureSize::Screen, PictureSize::Largest}) {
        if (stored == textOf(size))
            return size;
    }
    return PictureSize::Standard;
}

QString PicturePreferences::textOf(PictureSize size)
{
    switch (size) {
    case PictureSize::Screen:
        return QStringLiteral("screen");
    case PictureSize::Largest:
        return QStringLiteral("largest");
    case PictureSize::Standard:
        break;
    }
    return QStringLiteral("standard");
}

PicturePreferences::ChangePicture PicturePreferences::changePicture()
{
    const QString stored = SharedPreferences::stringValue(Key::changePicture).value_or(QString());
    for (const ChangePicture choice :
         {ChangePicture::HourlyFromAll, ChangePicture::HourlyFromFavourites,
          ChangePicture::DailyFromFavourites}) {
        if (stored == textOf(choice))
            return choice;
    }
    return ChangePicture::WithNewDay;
}

QString PicturePreferences::textOf(ChangePicture choice)
{
    switch (choice) {
    case ChangePicture::HourlyFromAll:
        return QStringLiteral("hourlyAll");
    case ChangePicture::HourlyFromFavourites:
        return QStringLiteral("hourlyFavourites");
    case ChangePicture::DailyFromFavourites:
        return QStringLiteral("dailyFavourites");
    case ChangePicture::WithNewDay:
        break;
    }
    return QStringLiteral("newDay");
}

const QList<int> &PicturePreferences::keepPicturesChoices()
{
    static const QList<int> choices{0, 31, 92, 366};
    return choices;
}

int PicturePreferences::keepPicturesDays()
{
    const int stored = SharedPreferences::intValue(Key::keepPicturesDays);
    // A hand-edited value never deletes more than the user chose.
    return keepPicturesChoices().contains(stored) ? stored : 0;
}
