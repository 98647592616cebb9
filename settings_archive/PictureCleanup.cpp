#include "PictureCleanup.h"

#include "DateText.h"
#include "FileCalls.h"
#include "Logging.h"
#include "SharedBingRegion.h"
#include "StorageNames.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// The move into the trash is made here, by the freedesktop.org rules, rather than with
// QFile::moveToTrash: Qt 6.4's tries "<name>-N.trashinfo" without end when the info file
// cannot be made (an info/ folder that cannot be written, a full disk), taking all of a core
// and memory without bound, and it reads the mount table three times a file.

namespace {

const QString pictureExtension = QStringLiteral(".jpg");
const QString infoExtension = QStringLiteral(".json");
constexpr qsizetype dateLength = 10; // "yyyy-MM-dd"
// Names tried for one file in the trash before the trash counts as refusing it.
constexpr int maximumNameTries = 64;

const QSet<QString> &regionCodes()
{
    static const QSet<QString> codes = [] {
        QSet<QString> all;
        for (const QString &code : SharedBingRegion::regions())
            all.insert(code);
        return all;
    }();
    return codes;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<struct stat> statusOf(const QString &path, bool followLinks)
{
    struct stat status
    {};
    const QByteArray name = encoded(path);
    if ((followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        return std::nullopt;
    return status;
}

// The kernel's own rule with the effective ids: a read-only file system or an immutable folder
// cannot be written, also by root.
bool isWritableFolder(const QString &path)
{
    return ::faccessat(AT_FDCWD, encoded(path).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Whether `path` is a folder of the user's that the user may write into. A folder of another
// user's (a trash made by a file manager run with sudo) counts as unusable, also for root.
bool isOwnWritableFolder(const QString &path, bool linkAllowed)
{
    const auto status = statusOf(path, linkAllowed);
    return status && S_ISDIR(status->st_mode) && status->st_uid == ::geteuid() &&
           isWritableFolder(path);
}

// Makes `path` a private folder unless something is there already.
bool makeOwnFolder(const QString &path, bool linkAllowed)
{
    ::mkdir(encoded(path).constData(), S_IRWXU);
    return isOwnWritableFolder(path, linkAllowed);
}

struct Trash
{
    QString files;
    QString info;
    // The top folder the info files' paths are relative to; empty for the home trash, whose
    // paths are absolute.
    QString topFolder;
};

// The trash folder `root` with its two folders, made where missing; none unless all three are
// the user's to write into and a rename from a folder on `device` reaches files/.
std::optional<Trash> trashAt(const QString &root, const QString &topFolder, bool linkAllowed,
                             dev_t device)
{
    if (!makeOwnFolder(root, linkAllowed))
        return std::nullopt;
    Trash trash{root + QStringLiteral("/files"), root + QStringLiteral("/info"), topFolder};
    if (!makeOwnFolder(trash.files, linkAllowed) || !makeOwnFolder(trash.info, linkAllowed))
        return std::nullopt;
    const auto files = statusOf(trash.files, true);
    if (!files || files->st_dev != device)
        return std::nullopt;
    return trash;
}

// The trash that takes the files of `folder` (on `device`) by a rename: the home trash when it
// lies on the folder's file system, else that file system's own ($top/.Trash/$uid in a shared
// .Trash with the sticky bit, or $top/.Trash-$uid). None when that one is unusable: the files
// would have to be copied, which a trash does not do.
std::optional<Trash> trashFor(const QString &folder, dev_t device)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return std::nullopt;
    QDir().mkpath(dataHome);
    const auto home = statusOf(dataHome, true);
    if (!home)
        return std::nullopt;
    if (home->st_dev == device)
        // Links in the user's own data folder are the user's choice.
        return trashAt(dataHome + QStringLiteral("/Trash"), {}, true, device);

    const QString top = QStorageInfo(folder).rootPath();
    if (top.isEmpty())
        return std::nullopt;
    const QString user = QString::number(::geteuid());
    const QString shared = QDir(top).filePath(QStringLiteral(".Trash"));
    const auto sharedStatus = statusOf(shared, false);
    if (sharedStatus && S_ISDIR(sharedStatus->st_mode) && (sharedStatus->st_mode & S_ISVTX)) {
        if (auto trash = trashAt(shared + u'/' + user, top, false, device))
            return trash;
    }
    return trashAt(QDir(top).filePath(QStringLiteral(".Trash-") + user), top, false, device);
}

enum class Move {
    Moved,
    // The file went before we could move it.
    Gone,
    // This file stays; others may still go.
    Failed,
    // The trash took nothing: nothing else will go either.
    TrashRefused,
};

// Moves the file at `path` (named `name`) into `trash`: the info file first, made new, then
// the file under the same name, never over another one. `deletionDate` is local time,
// "yyyy-MM-ddThh:mm:ss".
Move moveIntoTrash(const Trash &trash, const QString &path, const QString &name,
                   const QByteArray &deletionDate)
{
    const QString original =
        trash.topFolder.isEmpty() ? path : QDir(trash.topFolder).relativeFilePath(path);
    const QByteArray note = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(original, "/") +
                            "\nDeletionDate=" + deletionDate + '\n';
    const QFileInfo parts(name);
    for (int n = 1; n <= maximumNameTries; ++n) {
        const QString trashedName =
            n == 1 ? name
                   : parts.completeBaseName() + u'.' + QString::number(n) + u'.' + parts.suffix();
        const QString target = trash.files + u'/' + trashedName;
        if (statusOf(target, false))
            continue;
        const QByteArray infoPath =
            encoded(trash.info + u'/' + trashedName + QStringLiteral(".trashinfo"));
        const int descriptor = ::open(infoPath.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return Move::TrashRefused;
        }
        const bool written = FileCalls::writeWhole(descriptor, note);
        if (::close(descriptor) != 0 || !written) {
            const int error = errno;
            ::unlink(infoPath.constData());
            errno = error;
            return Move::TrashRefused;
        }
        const int error = FileCalls::renameWithoutReplacing(encoded(path), encoded(target));
        if (error == 0)
            return Move::Moved;
        ::unlink(infoPath.constData());
        errno = error;
        if (error == EEXIST)
            continue;
        if (error == ENOENT)
            return Move::Gone;
        return error == EXDEV || error == EROFS || error == ENOSPC || error == EDQUOT
                   ? Move::TrashRefused
                   : Move::Failed;
    }
    errno = EEXIST;
    return Move::TrashRefused;
}

// Calls `use` with the name of every regular file directly in `folder` (no links, no
// folders). The file system's own listing: the type comes with each name, and nothing is read
// for a name but the name.
template <typename Use> void forEachRegularFile(const QString &folder, Use use)
{
    DIR *listing = ::opendir(encoded(folder).constData());
    if (!listing)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status
            {};
            regular =
                ::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(status.st_mode);
        }
        if (regular)
            use(QFile::decodeName(entry->d_name));
    }
    ::closedir(listing);
}

} // namespace

QDate PictureCleanup::dayOfStoredFile(const QString &fileName)
{
    // Only the regions of the table: a look-alike such as "_XX" is somebody else's file.
    const auto name = StorageNames::parseStoredName(fileName);
    if (!name || (!name->region.isEmpty() && !regionCodes().contains(name->region)))
        return {};
    return name->day;
}

PictureCleanup::Outcome PictureCleanup::moveOldDaysToTrash(const QString &folder, int keepDays,
                                                           QDate today, const QStringList &keptDays,
                                                           const Limits &limits)
{
    Outcome outcome;
    if (keepDays <= 0 || !today.isValid())
        return outcome;
    QElapsedTimer clock;
    clock.start();
    const QDate oldestKept = today.addDays(-keepDays);
    const QString place = QFileInfo(folder).absoluteFilePath();

    // The names that may be of old days, settled cheaply: date texts compare as the days do.
    // A folder that cannot be listed gives no names, and so loses nothing.
    const QString oldestKeptText = DateText::fromDate(oldestKept);
    const QSet<QString> kept(keptDays.cbegin(), keptDays.cend());
    QStringList pictures;
    QSet<QString> infoFiles;
    forEachRegularFile(place, [&](const QString &name) {
        const QString date = name.left(dateLength);
        if (date >= oldestKeptText || kept.contains(date))
            return;
        if (name.endsWith(pictureExtension))
            pictures.append(name);
        else if (name.endsWith(infoExtension))
            infoFiles.insert(name);
    });
    // Oldest first.
    std::sort(pictures.begin(), pictures.end());
    // From `i` on, the first picture of a day of the store: named by the store's rule, older
    // than the limit, with its info file. A picture without one is the user's.
    const auto nextDay = [&](qsizetype i) {
        for (; i < pictures.size(); ++i) {
            const QString &name = pictures.at(i);
            const QDate day = dayOfStoredFile(name);
            if (day.isValid() && day < oldestKept &&
                infoFiles.contains(name.chopped(pictureExtension.size()) + infoExtension))
                break;
        }
        return i;
    };
    qsizetype day = nextDay(0);
    if (day == pictures.size())
        return outcome;

    const auto status = statusOf(place, true);
    const std::optional<Trash> trash =
        status && isWritableFolder(place) ? trashFor(place, status->st_dev) : std::nullopt;
    if (!trash) {
        qCDebug(lcArchive) << "no usable trash for the old pictures of" << place
                           << "(or the folder cannot be written); they stay";
        return outcome;
    }

    const QByteArray deletionDate =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1();
    int tried = 0;
    for (bool first = true; day < pictures.size(); day = nextDay(day + 1), first = false) {
        // At least one day a call, so that every call makes headway.
        if (!first && (tried + 2 > limits.files || clock.elapsed() >= limits.time.count())) {
            outcome.workLeft = true;
            break;
        }
        const QString baseName = pictures.at(day).chopped(pictureExtension.size());
        // The picture first: should the info file then stay, the day is no longer shown.
        for (const QString &extension : {pictureExtension, infoExtension}) {
            const QString name = baseName + extension;
            const QString path = place + u'/' + name;
            ++tried;
            const Move move = moveIntoTrash(*trash, path, name, deletionDate);
            if (move == Move::Moved) {
                outcome.moved.append(name);
                continue;
            }
            if (move == Move::TrashRefused) {
                qCDebug(lcArchive) << "the trash takes nothing:" << path << qt_error_string(errno)
                                   << "; the old pictures stay";
                return outcome;
            }
            if (move == Move::Failed)
                qCDebug(lcArchive) << "left in place, the trash did not take it:" << path
                                   << qt_error_string(errno);
            break;
        }
    }
    return outcome;
}

QStringList PictureCleanup::moveOldDaysToTrash(const QString &folder, int keepDays, QDate today,
                                               const QStringList &keptDays)
{
    return moveOldDaysToTrash(folder, keepDays, today, keptDays, Limits()).moved;
}
