#pragma once

#include "ThumbnailCache.h"

#include <QAbstractListModel>
#include <QCache>
#include <QDate>
#include <QImage>
#include <QList>
#include <QSet>
#include <QSize>
#include <QThreadPool>
#include <QUrl>

#include <utility>

class DayMarks;
class StoredDayIndex;
class ThumbnailLoader;

// The stored days of the storage place as a list for the gallery: newest first, every day or
// only the favourite or hidden ones, with each day's date, title, marks, whether it is the day
// shown, and its thumbnail.
//
// It follows the index (a day stored or trashed appears or goes in place, the rest of the list
// and its selection staying) and the marks. A day's title and thumbnail are read only when a
// view asks for that row, and off the main thread, so a folder of thousands of days opens at
// once and scrolls without waiting for the disk: the row changes when they are in. Thumbnails
// come from the loader and are kept in a cache bounded in bytes, so only about what is on
// screen is in memory. releaseThumbnails() gives all of it back.
//
// Everything runs on the main thread.
class GalleryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Filter { All, Favourites, Hidden };
    enum class ThumbnailState { Loading, Ready, Refused };
    enum Role {
        DateRole = Qt::UserRole + 1, // QDate
        TitleRole, // the info file's title, else its first description line; none while read
        LinkRole,  // QUrl: the day's page, empty when it has none to open; none while read
        PicturePathRole,
        ThumbnailRole,      // QImage at the thumbnail size asked for; null while none
        ThumbnailStateRole, // ThumbnailState, as int
        ShownRole,
        FavouriteRole,
        HiddenRole,
    };

    // Everything passed must outlive the model. `archiveOrigin` makes the days' links absolute.
    GalleryModel(StoredDayIndex &index, DayMarks &marks, ThumbnailLoader &loader,
                 const QString &archiveOrigin, QObject *parent = nullptr);
    ~GalleryModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    // Qt::DisplayRole gives the date text ("yyyy-MM-dd"), Qt::AccessibleTextRole the date, the
    // title and the marks, Qt::ToolTipRole the title.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Filter filter() const { return shownFilter; }
    void setFilter(Filter filter);
    // The day shown ("yyyy-MM-dd"), marked in its row.
    QString shownDay() const { return shown; }
    void setShownDay(const QString &date);

    // The size thumbnails are asked for: the cache's size and the device pixels they are drawn
    // at (each is delivered scaled to fit them, off the main thread).
    void setThumbnailSize(ThumbnailCache::Size size, QSize shownPixels, qreal devicePixelRatio);
    // Only rows `first` to `last` (those on screen) keep their thumbnails coming: requests for
    // the others are cancelled. The thumbnails kept are at least twice as many, whatever the
    // budget, or the cells on screen would push each other out.
    void keepRequestsFor(int first, int last);
    // Cancels every request and forgets every thumbnail and title read.
    void releaseThumbnails();
    // The bytes the thumbnails kept cost at most, unless a screen needs more (keepRequestsFor).
    void setThumbnailBudget(qint64 bytes);
    // About seven screens of the grid at scale 1, two at scale 2.
    static constexpr qint64 defaultThumbnailBudget = qint64(12) << 20;
    qint64 thumbnailBytes() const { return thumbnails.totalCost(); }
    qsizetype requestsPending() const { return requested.size(); }

    // The row of a day in the list as filtered; -1 when it is not in it.
    int rowOf(QDate date) const;
    QDate dateAt(int row) const;
    QString regionShown() const;
    QString picturePathOf(QDate date) const;
    // The day's page, read now when it is not known yet: for an action on that day.
    QUrl linkOf(QDate date) const;

private:
    struct DayText
    {
        QString title;
        QUrl link;
    };

    // The days the filter lets through, newest first.
    QList<QDate> filteredDays() const;
    // Makes the list the filtered days, by removals and insertions in place.
    void follow();
    void markChanged(const QString &date, const QString &region);
    void thumbnailLoaded(const QString &picturePath, ThumbnailCache::Size size,
                         const ThumbnailCache::Thumbnail &thumbnail);
    // The day's texts when they are read; nullptr while they are asked for.
    const DayText *knownTextOf(QDate date) const;
    // The day's texts, read now when they are not known yet: for an assistive tool, which
    // reads a cell's name before any paint has asked for it (a cell out of view, or one the
    // keys have just reached, whose name is told at once).
    const DayText &textOf(QDate date) const;
    static DayText readText(const QString &folder, QDate date, const QString &region,
                            const QString &archiveOrigin);
    void readWantedTexts();
    void textsRead(const QString &folder, const QString &region,
                   const QList<std::pair<QDate, DayText>> &read);
    QString accessibleTextOf(QDate date) const;
    void requestThumbnail(QDate date) const;
    void changedRow(QDate date, const QList<int> &roles);

    StoredDayIndex &storedDays;
    DayMarks &marks;
    ThumbnailLoader &loader;
    const QString origin;

    QList<QDate> days;
    QString placeFolder;
    QString placeRegion;
    Filter shownFilter = Filter::All;
    QString shown;

    ThumbnailCache::Size thumbnailSize = ThumbnailCache::Size::Large;
    QSize thumbnailPixels;
    qreal pixelRatio = 1.0;
    qint64 budget = defaultThumbnailBudget;
    // Cells on screen, as keepRequestsFor was last told.
    qint64 cellsShown = 0;
    void fitCache();
    // Decoded thumbnails by day, the least recently asked for going first.
    mutable QCache<QDate, QImage> thumbnails;
    mutable QSet<QDate> refused;
    // Requests made, by picture path.
    mutable QHash<QString, QDate> requested;
    mutable QHash<QDate, DayText> texts;
    // Days whose texts are asked for, and the batch not handed to the reader yet.
    mutable QSet<QDate> textsPending;
    mutable QList<QDate> textsWanted;
    // One thread reads the info files of a screen's new rows at a time.
    QThreadPool textReader;
};
