#include "StagedFile.h"

#include "FileCalls.h"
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
    if (descriptor < 0)
        return bytes.isEmpty();
    if (!FileCalls::writeWhole(descriptor, bytes)) {
        qCDebug(lcArchive) << "cannot write" << temporary << std::strerror(errno);
        return false;
    }
    return true;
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
        FileCalls::renameWithoutReplacing(QFile::encodeName(temporary), QFile::encodeName(target));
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
