#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// Which texts may name files of the storage folder. The folder, the region and the remembered
// date come from a preferences file that can be edited by hand, and none of them may make a
// name that reaches outside the folder.
class StorageNames
{
public:
    StorageNames() = delete;

    // An absolute folder. An empty one would put the files at the file-system root, a
    // relative one (or "~") wherever the current folder happens to be: both count as none.
    static bool isUsableFolder(const QString &folder);
    // Whether a region code or a date text can stand in a file name of the folder: no "/",
    // "\", NUL or other control character, and not "." or "..". The empty text (no region)
    // can.
    static bool isNamePart(const QString &text);
    // Whether `fileName` is one of the store's own temporary files: a final name of the
    // store's rule ("yyyy-MM-dd", optionally "_" and a region, then ".jpg" or ".json")
    // followed by "." and six letters or digits, as the store's atomic write (StagedFile)
    // names a file until it is whole, and leaves it when a crash cuts it short.
    static bool isTemporaryName(const QString &fileName);

    // A final name of the store's rule, taken apart: "yyyy-MM-dd", optionally "_" and a region
    // that is a name part, then ".jpg" or ".json".
    struct StoredName
    {
        QDate day;
        QString region; // empty for no region
    };
    static std::optional<StoredName> parseStoredName(QStringView fileName);
};
