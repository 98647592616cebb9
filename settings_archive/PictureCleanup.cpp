#include "PictureCleanup.h"

#include "DateText.h"
#include "Logging.h"
#include "SharedBingRegion.h"
#include "StorageNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <optional>

namespace {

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

// Whether the user's trash ($XDG_DATA_HOME/Trash) is a folder, made when missing. Qt 6.4's
// moveToTrash, when it cannot make that folder, moves the file into the current directory and
// reports success; so nothing is handed to it then.
bool homeTrashIsUsable()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    const QString trash = dataHome + QStringLiteral("/Trash");
    if (!QFileInfo(trash).isDir())
        QDir().mkdir(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(trash).isDir();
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

QStringList PictureCleanup::moveOldDaysToTrash(const QString &folder, int keepDays, QDate today,
                                               const QStringList &keptDays)
{
    if (keepDays <= 0 || !today.isValid())
        return {};
    const QDate oldestKept = today.addDays(-keepDays);
    // A folder that cannot be listed gives no entries, and so loses nothing.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    QStringList moved;
    std::optional<bool> trashUsable;
    for (const QFileInfo &entry : entries) {
        const QDate day = dayOfStoredFile(entry.fileName());
        if (!day.isValid() || day >= oldestKept || keptDays.contains(DateText::fromDate(day)))
            continue;
        if (!trashUsable)
            trashUsable = homeTrashIsUsable();
        if (!*trashUsable) {
            qCDebug(lcArchive) << "no trash to move old pictures to; they stay";
            return moved;
        }
        if (QFile::moveToTrash(entry.filePath()))
            moved.append(entry.fileName());
        else
            qCDebug(lcArchive) << "left in place, the trash did not take it:" << entry.filePath();
    }
    return moved;
}
