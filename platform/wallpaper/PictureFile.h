#pragma once

#include <QString>

// Desktop tools report success for pictures they cannot show, so every backend checks the
// file itself before handing it over.
class PictureFile
{
public:
    PictureFile() = delete;

    // The file exists and is a JPEG, PNG or WebP picture whose header gives a size the store
    // accepts: a picture bomb stored before (a small header claiming 30000 x 30000) never
    // reaches a desktop tool, which would expand it to gigabytes. Reads the header only, with
    // our own reader (PictureHeader): no image plugin or decoder is loaded for it.
    static bool isUsable(const QString &path);
};
