#pragma once

#include "BingPictureManager.h"
#include "FakeArchive.h"
#include "NetworkHttpClient.h"
#include "RecordingWallpaperBackend.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// What the core suites fetch against: a storage folder inside a private temporary folder, the
// loopback fake archive, the real HTTP client, a recording desktop, and a manager that takes
// both the queries and the pictures from the archive. A suite inherits it, calls
// startArchive() in init() and stopArchive() in cleanup(), so every test function starts
// from an empty folder and an archive that has been asked nothing.
class ArchiveFixture
{
protected:
    ArchiveFixture() = default;
    ~ArchiveFixture() = default;
    ArchiveFixture(const ArchiveFixture &) = delete;
    ArchiveFixture &operator=(const ArchiveFixture &) = delete;

    // A new archive, listening, a new private folder (`folder` is not made yet) and a manager
    // on the archive's origin with the build's bounds; false when the archive cannot listen.
    bool startArchive();
    void stopArchive();
    // The settings startArchive() gives the manager: the archive's origin for both.
    ArchiveSettings archiveSettings() const;
    // Replaces the manager with one made with `settings`.
    void useSettings(const ArchiveSettings &settings);

    // Everything in the storage folder, temporary files included, by name.
    QStringList stored() const;
    // The file's bytes; empty when it cannot be read.
    static QByteArray readFile(const QString &path);
    static QByteArray hash(const QByteArray &bytes);
    // Every entry below `top`, by its path relative to it, with a hash of what a file holds;
    // a link is recorded as the link ("-> target"), never followed, and a folder as "folder".
    static QMap<QString, QByteArray> hashes(const QString &top);
    // Bytes that start and end as a JPEG does and do not decode: only the whole-picture check
    // finds them out.
    static QByteArray undecodablePicture();

    std::unique_ptr<FakeArchive> archive;
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<NetworkHttpClient> client;
    RecordingWallpaperBackend backend;
    std::unique_ptr<BingPictureManager> manager;
    QString folder;
};
