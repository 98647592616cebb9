#include "PictureFile.h"

#include "PictureCheck.h"

#include <QFileInfo>
#include <QImageReader>

bool PictureFile::isUsable(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // The reader tries the format the name says first and looks at the content only when that
    // fails, so a JPEG does not load every image plugin there is.
    QImageReader reader(path);
    return reader.canRead() && PictureCheck::isAcceptableSize(reader.size());
}
