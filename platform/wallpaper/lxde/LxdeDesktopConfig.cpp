/*
 * Edits pcmanfm's desktop file as a list of lines. withWallpaper() works on bytes alone: it finds
 * or adds the "[*]" group, then replaces or inserts the two keys inside it. setWallpaper() wraps
 * that in file access, reading the old contents first and swapping in the new file only at the
 * end.
 */
#include "LxdeDesktopConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace {

bool isGroupHeader(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// The whole name before '=' is compared, so "wallpaper" does not match a wallpaper_mode line, nor
// a commented "#wallpaper=". A line without '=' gives an empty key, which matches neither wanted
// key.
QByteArray keyOf(const QByteArray &line)
{
    const int equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

} // namespace

QByteArray LxdeDesktopConfig::withWallpaper(const QByteArray &contents, const QString &picture,
                                            const QByteArray &mode)
{
    // GKeyFile values are one line; a line break in a path would end the value.
    QByteArray value = QFile::encodeName(picture);
    // Backslashes go first; otherwise those added for line breaks would be doubled.
    value.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
    const QList<std::pair<QByteArray, QByteArray>> wanted{{"wallpaper", value},
                                                          {"wallpaper_mode", mode}};

    QList<QByteArray> lines = contents.split('\n');
    // "a\n" splits into "a" and an empty item. Dropping that item keeps the '\n' added on return
    // from growing the file by a blank line on each edit.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();

    qsizetype groupStart = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == "[*]") {
            groupStart = i;
            break;
        }
    }
    if (groupStart < 0) {
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append("[*]");
        groupStart = lines.size() - 1;
    }
    // One past the group's last line: the next header, or the end of the list.
    qsizetype groupEnd = groupStart + 1;
    while (groupEnd < lines.size() && !isGroupHeader(lines.at(groupEnd)))
        ++groupEnd;

    for (const auto &[key, newValue] : wanted) {
        bool replaced = false;
        for (qsizetype i = groupStart + 1; i < groupEnd; ++i) {
            if (keyOf(lines.at(i)) == key) {
                // The search goes on after a match, so repeated keys all get the new value.
                lines[i] = key + '=' + newValue;
                replaced = true;
            }
        }
        if (!replaced) {
            // After the group's last key, before the blank lines that part it from the next.
            qsizetype at = groupEnd;
            while (at > groupStart + 1 && lines.at(at - 1).trimmed().isEmpty())
                --at;
            lines.insert(at, key + '=' + newValue);
            // The insertion moved the next header down by one, and the second key still needs the
            // right range.
            ++groupEnd;
        }
    }
    return lines.join('\n') + '\n';
}

bool LxdeDesktopConfig::setWallpaper(const QString &path, const QString &picture,
                                     const QByteArray &mode)
{
    QByteArray contents;
    QFile existing(path);
    // A missing file counts as empty and ends up with just the group and its two keys. One that
    // exists but cannot be read stops here, so its settings are not overwritten.
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        contents = existing.readAll();
        existing.close();
    }
    // QSaveFile creates its temporary file beside the target, so the directory must exist first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(withWallpaper(contents, picture, mode));
    // A failed write makes commit() return false and leaves the old file in place.
    return file.commit();
}
