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

namespace {

using ChangePicture = PicturePreferences::ChangePicture;

// Each choice with its stored spelling; the first is the default.
const std::pair<ChangePicture, const char16_t *> changeSpellings[] = {
    {ChangePicture::WithNewDay, u"newDay"},
    {ChangePicture::HourlyFromAll, u"hourlyAll"},
    {ChangePicture::HourlyFromFavourites, u"hourlyFavourites"},
    {ChangePicture::DailyFromFavourites, u"dailyFavourites"},
};

} // namespace

PicturePreferences::ChangePicture PicturePreferences::changePicture()
{
    const QString stored = SharedPreferences::stringValue(Key::changePicture).value_or(QString());
    for (const auto &[choice, spelling] : changeSpellings) {
        if (stored == QStringView(spelling))
            return choice;
    }
    return ChangePicture::WithNewDay;
}

QString PicturePreferences::textOf(ChangePicture choice)
{
    for (const auto &[known, spelling] : changeSpellings) {
        if (known == choice)
            return QString::fromUtf16(spelling);
    }
    return QString::fromUtf16(changeSpellings[0].second);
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
