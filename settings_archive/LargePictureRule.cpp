#include "LargePictureRule.h"

#include <algorithm>

bool LargePictureRule::wantsLargePicture(PicturePreferences::PictureSize size,
                                         const QList<QSize> &screensInDevicePixels)
{
    switch (size) {
    case PicturePreferences::PictureSize::Standard:
        return false;
    case PicturePreferences::PictureSize::Largest:
        return true;
    case PicturePreferences::PictureSize::Screen:
        break;
    }
    // A portrait screen counts too: the standard picture would be scaled up to its height.
    return std::any_of(
        screensInDevicePixels.cbegin(), screensInDevicePixels.cend(), [](QSize screen) {
            return screen.width() > standardSize.width() || screen.height() > standardSize.height();
        });
}
