#include "PictureFile.h"

#include "PictureCheck.h"
#include "PictureHeader.h"

#include <QFile>
#include <QFileInfo>

bool PictureFile::isUsable(const QString &path)
{
    // A folder, device or pipe under the name is no picture, and opening a pipe would wait.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           PictureCheck::isAcceptableSize(PictureHeader::sizeOf(file));
}
