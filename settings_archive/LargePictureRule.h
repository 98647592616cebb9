#pragma once

#include "PicturePreferences.h"

#include <QList>
#include <QSize>

// Whether a pass fetches the large pictures: what the "PictureSize" choice means for the
// screens attached now.
class LargePictureRule
{
public:
    LargePictureRule() = delete;

    // The size the archive's answers name.
    static constexpr QSize standardSize{1920, 1080};

    // Standard: never; Largest: always; Screen: when a screen, in device pixels, is larger
    // than the standard picture in either direction.
    static bool wantsLargePicture(PicturePreferences::PictureSize size,
                                  const QList<QSize> &screensInDevicePixels);
};
