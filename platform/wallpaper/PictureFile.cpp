#include "PictureFile.h"

#include "PictureCheck.h"

#include <QFileInfo>
#include <QImageReader>

bool PictureFile::isUsable(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && PictureCheck::isAcceptableSize(reader.size());
}
