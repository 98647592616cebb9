#include "PictureFolder.h"

#include "TestPictures.h"

#include <QFile>

namespace {

constexpr QFile::Permissions readableByAll =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

} // namespace

PictureFolder::PictureFolder()
{
    QFile::setPermissions(folder.path(),
                          readableByAll | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

QString PictureFolder::picture(const QString &name, QColor colour)
{
    return file(name, TestPictures::solid(colour));
}

QString PictureFolder::file(const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    out.close();
    QFile::setPermissions(path, readableByAll);
    return path;
}
