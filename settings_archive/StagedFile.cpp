#include "StagedFile.h"

#include "Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray randomSuffix()
{
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(".XXXXXX");
    for (qsizetype i = 1; i < suffix.size(); ++i)
        suffix[i] = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// Names `from` as `to` unless anything is at `to`: 0, or the reason as an errno value.
int renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system without the flag (some network and FUSE ones): a hard link does not
    // replace either.
    if (link(from.constData(), to.constData()) == 0) {
        unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Nor hard links (FAT): only here is a name that appears meanwhile replaced.
    struct stat status;
    if (lstat(to.constData(), &status) == 0)
        return EEXIST;
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

StagedFile::StagedFile(QString finalPath) : target(std::move(finalPath)) {}

StagedFile::~StagedFile()
{
    discard();
}

bool StagedFile::open()
{
    const QByteArray base = QFile::encodeName(target);
    bool folderMade = false;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        const QByteArray name = base + randomSuffix();
        descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            temporary = QFile::decodeName(name);
        } else if (errno == ENOENT && !folderMade) {
            // The folder is made on demand, also when it went since the last write.
            folderMade = true;
            QDir().mkpath(QFileInfo(target).path());
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (descriptor < 0)
        qCDebug(lcArchive) << "cannot write beside" << target << std::strerror(errno);
    return descriptor >= 0;
}

bool StagedFile::write(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0 && descriptor >= 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            qCDebug(lcArchive) << "cannot write" << temporary << std::strerror(errno);
            return false;
        }
        data += written;
        left -= written;
    }
    return left == 0;
}

void StagedFile::startFlush()
{
    if (descriptor >= 0)
        sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool StagedFile::flush()
{
    if (descriptor < 0 || fdatasync(descriptor) != 0) {
        qCDebug(lcArchive) << "cannot flush" << temporary << std::strerror(errno);
        return false;
    }
    return true;
}

StagedFile::Commit StagedFile::commit()
{
    if (temporary.isEmpty())
        return Commit::Failed;
    close();
    const int error =
        renameWithoutReplacing(QFile::encodeName(temporary), QFile::encodeName(target));
    if (error == 0) {
        temporary.clear();
        return Commit::Named;
    }
    qCDebug(lcArchive) << "not named" << target << std::strerror(error);
    discard();
    return error == EEXIST ? Commit::NameTaken : Commit::Failed;
}

void StagedFile::discard()
{
    close();
    if (!temporary.isEmpty())
        unlink(QFile::encodeName(temporary).constData());
    temporary.clear();
}

void StagedFile::close()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}
