#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The user's favourite and hidden days. They belong to the pictures, not to the preferences:
// a reset leaves them, and they are kept by day and region (as the store names a day's files,
// "2026-12-25_US"), not by folder, so a change of folder keeps them.
//
// They live in one JSON file, by default $XDG_DATA_HOME/Lumivale/marks.json, outside the
// storage folder, which may be the user's own pictures folder. The file is read once, when
// the marks are made, and written whole after each change, atomically, so it is either the
// old or the new state. A file that cannot be read as marks is never emptied or written over:
// it is renamed beside itself, and the marks start empty. Members a later version adds are
// written back as they were read.
//
// Every call runs on the thread that made the marks (the main thread).
class DayMarks : public QObject
{
    Q_OBJECT

public:
    // The marks file; made on the first mark.
    explicit DayMarks(const QString &filePath = defaultFilePath(), QObject *parent = nullptr);
    static QString defaultFilePath();

    QString filePath() const { return path; }

    // `date` is "yyyy-MM-dd", `region` a region code or empty. A day that could name no file of
    // the storage folder (no such date, a region with a "/") is never marked.
    bool isFavourite(const QString &date, const QString &region) const;
    bool isHidden(const QString &date, const QString &region) const;
    void setFavourite(const QString &date, const QString &region, bool on);
    void setHidden(const QString &date, const QString &region, bool on);
    // Marks the day if it is not marked so, else takes the mark away.
    void toggleFavourite(const QString &date, const QString &region);
    void toggleHidden(const QString &date, const QString &region);
    // The marked days of `region`, as "yyyy-MM-dd".
    QStringList favourites(const QString &region) const;
    QStringList hiddenDays(const QString &region) const;

    // Where the unreadable file was kept aside when these marks were made; empty when it was
    // read, or when there was none.
    QString keptAsideFile() const { return keptAs; }

signals:
    // A mark of that day changed.
    void changed(const QString &date, const QString &region);
    // The file could not be read; it was kept aside under `keptAs` (told once).
    void damagedFileKeptAside(const QString &keptAs);
    // A change could not be written (a full disk, a folder that takes no files, or an unreadable
    // file that could not be kept aside); it holds until the program ends.
    void saveFailed();

private:
    // One list of marks as the file holds it: its texts in their order, the valid ones also in
    // `days` for lookups. Texts this version cannot read stay in `texts`, to be written back.
    struct MarkList
    {
        QStringList texts;
        QSet<QString> days;
    };

    void load();
    void keepAside();
    bool mark(MarkList &list, const QString &date, const QString &region, bool on);
    void save();

    static MarkList markListOf(const QStringList &texts);
    static QStringList daysOf(const MarkList &list, const QString &region);

    const QString path;
    // The file as it was read, for the members this version does not know.
    QJsonObject document;
    MarkList favouriteDays;
    MarkList hiddenDayList;
    QString keptAs;
    // False when an unreadable file could not be kept aside: it is never written over.
    bool writable = true;
};
