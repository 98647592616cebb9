#pragma once

#include <QString>

// Desktop tools report success for pictures they cannot show, so every backend checks the
// file itself before handing it over.
class PictureFile
{
public:
    PictureFile() = delete;

    // The file exists and its header decodes as an image of a known format, of a size the
    // store accepts: a picture bomb stored before (a small header claiming 30000 x 30000) never
    // reaches a desktop tool, which would expand it to gigabytes. Reads the header only, not
    // the whole picture.
    static bool isUsable(const QString &path);
};
