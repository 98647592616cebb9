#pragma once

#include <QByteArrayView>
#include <QString>

// A file written under a temporary name beside its final name ("<final name>.XXXXXX", which
// BingPictureManager::removeStaleTemporaryFiles recognises) and given the final name only once
// it is whole. The store's atomic write; QSaveFile does not serve, because it
//  - flushes every file to disk on its own as it commits it, where a download pass flushes all
//    of its files at once and only then names them (one wait for the disk instead of 16);
//  - writes through a symbolic link at the final name, to wherever the link points;
//  - replaces whatever is at the final name.
// Here nothing at the final name (a file, a folder, a link, dangling or not) is ever
// replaced or followed: the name is given with renameat2(RENAME_NOREPLACE), or with link()
// where the file system lacks that.
//
// Whether the bytes are on disk when the name appears is the caller's part: call flush(), or
// flush the whole file system, before commit(). Not thread-safe; one thread at a time.
class StagedFile
{
public:
    explicit StagedFile(QString finalPath);
    // Removes the temporary file unless it was given its name.
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Creates the temporary file (never over anything that is there), readable and writable;
    // the folder and its missing parents too when they are not there.
    bool open();
    bool write(QByteArrayView bytes);
    // The temporary file's descriptor, -1 before open() and after commit() or discard().
    int handle() const { return descriptor; }
    const QString &finalPath() const { return target; }
    const QString &temporaryPath() const { return temporary; }

    // Has the kernel start writing the data out and returns at once, so that a later flush,
    // of this file or of the file system, finds little left to wait for.
    void startFlush();
    // Waits until the data is on disk.
    bool flush();

    enum class Commit {
        Named,     // the final name now holds the file
        NameTaken, // something is at the final name; it is left as it is
        Failed,
    };
    // Gives the file its final name, unless anything is there; the temporary file goes either
    // way. The descriptor is closed.
    Commit commit();
    // Removes the temporary file.
    void discard();

private:
    void close();

    QString target;
    QString temporary;
    int descriptor = -1;
};
