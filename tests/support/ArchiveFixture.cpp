#include "ArchiveFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

bool ArchiveFixture::startArchive()
{
    archive = std::make_unique<FakeArchive>();
    if (!archive->listen())
        return false;
    root = std::make_unique<QTemporaryDir>();
    folder = root->path() + QStringLiteral("/Pictures/Lumivale");
    client = std::make_unique<NetworkHttpClient>();
    useSettings(archiveSettings());
    return true;
}

void ArchiveFixture::stopArchive()
{
    manager.reset();
    client.reset();
    archive.reset();
    root.reset();
}

ArchiveSettings ArchiveFixture::archiveSettings() const
{
    ArchiveSettings settings;
    settings.archiveOrigin = archive->origin();
    settings.pictureOrigin = archive->origin();
    return settings;
}

void ArchiveFixture::useSettings(const ArchiveSettings &settings)
{
    manager.reset();
    manager = std::make_unique<BingPictureManager>(*client, backend, settings);
}

QStringList ArchiveFixture::stored() const
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ArchiveFixture::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ArchiveFixture::hash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QMap<QString, QByteArray> ArchiveFixture::hashes(const QString &top)
{
    QMap<QString, QByteArray> found;
    QDirIterator entries(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = QDir(top).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            found.insert(name, "-> " + QByteArray::fromStdString(
                                           std::filesystem::read_symlink(
                                               QFile::encodeName(entry.filePath()).toStdString())
                                               .string()));
        else if (entry.isDir())
            found.insert(name, "folder");
        else
            found.insert(name, hash(readFile(entry.filePath())));
    }
    return found;
}

QByteArray ArchiveFixture::undecodablePicture()
{
    return QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(5000, '\x5A') + QByteArray("\xFF\xD9", 2);
}
