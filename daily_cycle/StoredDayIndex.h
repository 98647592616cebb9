#pragma once

#include <QDate>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The stored days of the storage place as the preferences give it (folder and region), kept
// up to date: it follows changes of those two preferences made in this process, and watches
// the folder, so that a day stored by a pass or moved to the trash by the cleanup appears or
// goes without anyone asking. A burst of changes in the folder (a pass writing its files) is
// listed once, at most every 200 ms. A folder that does not exist yet is waited for.
//
// Everything runs on the thread that made the index (the main thread).
class StoredDayIndex : public QObject
{
    Q_OBJECT

public:
    // Whether a stored day is to be passed over (a hidden day); none passes over nothing.
    using Skip = std::function<bool(QDate)>;

    // Lists the storage place at once.
    explicit StoredDayIndex(QObject *parent = nullptr);

    // The storage place listed.
    QString folder() const { return placeFolder; }
    QString region() const { return placeRegion; }

    // Every stored day, newest first (StoredDays::list).
    QList<QDate> days() const { return storedDays; }
    bool contains(QDate day) const;

    // The nearest stored day before `day` that `skip` does not pass over, at most
    // `withinDays` calendar days away; invalid when there is none.
    QDate nearestBefore(QDate day, int withinDays, const Skip &skip = {}) const;
    QDate nearestAfter(QDate day, int withinDays, const Skip &skip = {}) const;
    // The same, however far away.
    QDate nearestBefore(QDate day, const Skip &skip = {}) const;
    QDate nearestAfter(QDate day, const Skip &skip = {}) const;

    // Lists the place again now, for a caller that knows the folder changed (a pass that has
    // just ended); changed() when the days differ.
    void refresh();

    // How long a burst of changes in the folder is gathered before it is listed.
    static constexpr int burstMilliseconds = 200;

signals:
    // The days, or the storage place, changed.
    void changed();

private:
    void followPreference(const QString &key);
    void folderTouched(const QString &path);
    void readPlace();
    void watchPlace();

    QString placeFolder;
    QString placeRegion;
    QList<QDate> storedDays;
    QFileSystemWatcher watcher;
    QTimer burst;
};
