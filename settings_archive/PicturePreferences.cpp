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
