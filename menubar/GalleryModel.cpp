#include "GalleryModel.h"

#include "BingPictureManager.h"
#include "DateText.h"
#include "DayDescription.h"
#include "DayMarks.h"
#include "StoredDayIndex.h"
#include "ThumbnailLoader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>

namespace {

// An info file is the archive's answer for one day, a few kilobytes; larger ones are not read.
constexpr qint64 maxInfoBytes = qint64(1) << 20;

struct InfoTexts
{
    QString title;
    QString copyright;
    QString link;
};

// The first image's title, copyright and link of a stored info file; empty where it has none.
InfoTexts infoTextsOf(const QString &path)
{
    QFile file(path);
    if (file.size() > maxInfoBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject image = QJsonDocument::fromJson(file.readAll())
                                  .object()
                                  .value(u"images")
                                  .toArray()
                                  .at(0)
                                  .toObject();
    return {image.value(u"title").toString().trimmed(), image.value(u"copyright").toString(),
            image.value(u"copyrightlink").toString()};
}

} // namespace

GalleryModel::GalleryModel(StoredDayIndex &dayIndex, DayMarks &dayMarks,
                           ThumbnailLoader &thumbnailLoader, const QString &archiveOrigin,
                           QObject *parent)
    : QAbstractListModel(parent), storedDays(dayIndex), marks(dayMarks), loader(thumbnailLoader),
      origin(archiveOrigin)
{
    thumbnails.setMaxCost(defaultThumbnailBudget);
    textReader.setMaxThreadCount(1);
    textReader.setExpiryTimeout(ThumbnailLoader::threadExpiryMs);
    placeFolder = storedDays.folder();
    placeRegion = storedDays.region();
    days = filteredDays();
    connect(&storedDays, &StoredDayIndex::changed, this, &GalleryModel::follow);
    connect(&marks, &DayMarks::changed, this, &GalleryModel::markChanged);
    connect(&loader, &ThumbnailLoader::loaded, this, &GalleryModel::thumbnailLoaded);
}

GalleryModel::~GalleryModel()
{
    textReader.clear();
    textReader.waitForDone();
    for (auto it = requested.cbegin(); it != requested.cend(); ++it)
        loader.cancel(it.key(), thumbnailSize);
}

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(days.size());
}

QHash<int, QByteArray> GalleryModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{DateRole, "date"},
                  {TitleRole, "title"},
                  {LinkRole, "link"},
                  {PicturePathRole, "picturePath"},
                  {ThumbnailRole, "thumbnail"},
                  {ThumbnailStateRole, "thumbnailState"},
                  {ShownRole, "shown"},
                  {FavouriteRole, "favourite"},
                  {HiddenRole, "hidden"}});
    return names;
}

QVariant GalleryModel::data(const QModelIndex &modelIndex, int role) const
{
    if (!checkIndex(modelIndex, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate date = days.at(modelIndex.row());
    const QString dateText = DateText::fromDate(date);
    switch (role) {
    case Qt::DisplayRole:
        return dateText;
    case DateRole:
        return date;
    case TitleRole:
    case Qt::ToolTipRole:
        if (const DayText *text = knownTextOf(date))
            return text->title;
        return {};
    case LinkRole:
        if (const DayText *text = knownTextOf(date))
            return text->link;
        return {};
    case Qt::AccessibleTextRole:
        return accessibleTextOf(date);
    case Qt::AccessibleDescriptionRole:
        // The cell's buttons are painted, not widgets a screen reader reaches: its keys are.
        return tr("Enter shows this day; F marks it as a favourite, H hides it; Ctrl+O opens it "
                  "in the image viewer, Ctrl+L its page");
    case PicturePathRole:
        return picturePathOf(date);
    case ThumbnailRole:
        if (const QImage *image = thumbnails.object(date))
            return *image;
        requestThumbnail(date);
        return QImage();
    case ThumbnailStateRole:
        if (thumbnails.contains(date))
            return int(ThumbnailState::Ready);
        return int(refused.contains(date) ? ThumbnailState::Refused : ThumbnailState::Loading);
    case ShownRole:
        return dateText == shown;
    case FavouriteRole:
        return marks.isFavourite(dateText, placeRegion);
    case HiddenRole:
        return marks.isHidden(dateText, placeRegion);
    default:
        return {};
    }
}

QString GalleryModel::accessibleTextOf(QDate date) const
{
    const QString dateText = DateText::fromDate(date);
    QStringList parts{dateText};
    if (const QString &title = textOf(date).title; !title.isEmpty())
        parts.append(title);
    if (dateText == shown)
        parts.append(tr("shown"));
    if (marks.isFavourite(dateText, placeRegion))
        parts.append(tr("favourite"));
    if (marks.isHidden(dateText, placeRegion))
        parts.append(tr("hidden"));
    return parts.join(QStringLiteral(", "));
}

GalleryModel::DayText GalleryModel::readText(const QString &folder, QDate date,
                                             const QString &region, const QString &archiveOrigin)
{
    const InfoTexts info =
        infoTextsOf(BingPictureManager::infoFilePath(folder, DateText::fromDate(date), region));
    // The archive's placeholder title is no title, as in the popover.
    QString title = DayDescription::titleFor(info.title);
    if (title.isEmpty())
        title = DayDescription::descriptionFor(info.copyright)
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
    return {title, DayDescription::infoLinkFor(info.link, archiveOrigin)};
}

const GalleryModel::DayText *GalleryModel::knownTextOf(QDate date) const
{
    const auto found = texts.constFind(date);
    if (found != texts.cend())
        return &found.value();
    if (!textsPending.contains(date)) {
        textsPending.insert(date);
        // The rows a paint asks for go to the reader together, once the paint is done.
        if (textsWanted.isEmpty())
            QMetaObject::invokeMethod(const_cast<GalleryModel *>(this),
                                      &GalleryModel::readWantedTexts, Qt::QueuedConnection);
        textsWanted.append(date);
    }
    return nullptr;
}

const GalleryModel::DayText &GalleryModel::textOf(QDate date) const
{
    if (const auto found = texts.constFind(date); found != texts.cend())
        return found.value();
    // A read a paint asked for still comes in, and repaints the row.
    return texts.insert(date, readText(placeFolder, date, placeRegion, origin)).value();
}

void GalleryModel::readWantedTexts()
{
    if (textsWanted.isEmpty())
        return;
    const QList<QDate> dates = std::exchange(textsWanted, {});
    textReader.start([this, dates, folder = placeFolder, region = placeRegion] {
        QList<std::pair<QDate, DayText>> read;
        for (QDate date : dates)
            read.append({date, readText(folder, date, region, origin)});
        // The destructor waits for this task, so `this` is alive here.
        QMetaObject::invokeMethod(
            this, [this, folder, region, read] { textsRead(folder, region, read); },
            Qt::QueuedConnection);
    });
}

void GalleryModel::textsRead(const QString &folder, const QString &region,
                             const QList<std::pair<QDate, DayText>> &read)
{
    if (folder != placeFolder || region != placeRegion)
        return;
    for (const auto &[date, text] : read) {
        // Asked for again since the texts were forgotten, or still wanted: either way, known.
        if (!textsPending.remove(date))
            continue;
        texts.insert(date, text);
        changedRow(date, {TitleRole, Qt::ToolTipRole, LinkRole, Qt::AccessibleTextRole});
    }
}

QUrl GalleryModel::linkOf(QDate date) const
{
    return textOf(date).link;
}

QString GalleryModel::picturePathOf(QDate date) const
{
    return BingPictureManager::imageFilePath(placeFolder, DateText::fromDate(date), placeRegion);
}

QString GalleryModel::regionShown() const
{
    return placeRegion;
}

void GalleryModel::requestThumbnail(QDate date) const
{
    if (refused.contains(date))
        return;
    const QString path = picturePathOf(date);
    if (requested.contains(path))
        return;
    requested.insert(path, date);
    loader.request(path, thumbnailSize, thumbnailPixels);
}

void GalleryModel::thumbnailLoaded(const QString &picturePath, ThumbnailCache::Size size,
                                   const ThumbnailCache::Thumbnail &thumbnail)
{
    const auto found = requested.constFind(picturePath);
    if (found == requested.cend() || size != thumbnailSize)
        return;
    const QDate date = found.value();
    requested.erase(found);
    if (thumbnail.image.isNull()) {
        refused.insert(date);
    } else {
        auto *image = new QImage(thumbnail.image);
        image->setDevicePixelRatio(pixelRatio);
        thumbnails.insert(date, image, image->sizeInBytes());
    }
    changedRow(date, {ThumbnailRole, ThumbnailStateRole});
}

void GalleryModel::keepRequestsFor(int first, int last)
{
    cellsShown = qMax(0, last - first + 1);
    fitCache();
    for (auto it = requested.begin(); it != requested.end();) {
        const int row = rowOf(it.value());
        if (row >= first && row <= last) {
            ++it;
            continue;
        }
        loader.cancel(it.key(), thumbnailSize);
        it = requested.erase(it);
    }
}

void GalleryModel::releaseThumbnails()
{
    for (auto it = requested.cbegin(); it != requested.cend(); ++it)
        loader.cancel(it.key(), thumbnailSize);
    requested.clear();
    thumbnails.clear();
    refused.clear();
    texts.clear();
    texts.squeeze();
    textsPending.clear();
    textsWanted.clear();
    requested.squeeze();
}

void GalleryModel::setThumbnailBudget(qint64 bytes)
{
    budget = bytes;
    fitCache();
}

void GalleryModel::fitCache()
{
    const qint64 perThumbnail = qint64(thumbnailPixels.width()) * thumbnailPixels.height() * 4;
    thumbnails.setMaxCost(qMax(budget, 2 * cellsShown * perThumbnail));
}

void GalleryModel::setThumbnailSize(ThumbnailCache::Size size, QSize shownPixels,
                                    qreal devicePixelRatio)
{
    if (size == thumbnailSize && shownPixels == thumbnailPixels && devicePixelRatio == pixelRatio)
        return;
    releaseThumbnails();
    thumbnailSize = size;
    thumbnailPixels = shownPixels;
    pixelRatio = devicePixelRatio;
    fitCache();
    if (!days.isEmpty())
        emit dataChanged(createIndex(0, 0), createIndex(int(days.size()) - 1, 0),
                         {ThumbnailRole, ThumbnailStateRole});
}

void GalleryModel::setFilter(Filter filter)
{
    if (filter == shownFilter)
        return;
    shownFilter = filter;
    // Another list altogether: the view starts again from its top.
    beginResetModel();
    days = filteredDays();
    endResetModel();
}

void GalleryModel::setShownDay(const QString &date)
{
    if (date == shown)
        return;
    const QString before = shown;
    shown = date;
    changedRow(DateText::toDate(before), {ShownRole, Qt::AccessibleTextRole});
    changedRow(DateText::toDate(shown), {ShownRole, Qt::AccessibleTextRole});
}

int GalleryModel::rowOf(QDate date) const
{
    const auto it = std::lower_bound(days.cbegin(), days.cend(), date, std::greater<QDate>());
    return it != days.cend() && *it == date ? int(it - days.cbegin()) : -1;
}

QDate GalleryModel::dateAt(int row) const
{
    return row >= 0 && row < days.size() ? days.at(row) : QDate();
}

QList<QDate> GalleryModel::filteredDays() const
{
    QList<QDate> all = storedDays.days();
    if (shownFilter == Filter::All)
        return all;
    const QString region = storedDays.region();
    const bool favourites = shownFilter == Filter::Favourites;
    all.removeIf([&](QDate date) {
        const QString text = DateText::fromDate(date);
        return favourites ? !marks.isFavourite(text, region) : !marks.isHidden(text, region);
    });
    return all;
}

void GalleryModel::follow()
{
    if (storedDays.folder() != placeFolder || storedDays.region() != placeRegion) {
        // Another storage place: other days, other files.
        beginResetModel();
        releaseThumbnails();
        placeFolder = storedDays.folder();
        placeRegion = storedDays.region();
        days = filteredDays();
        endResetModel();
        return;
    }
    // A picture refused before may have been fetched again since.
    refused.clear();
    const QList<QDate> wanted = filteredDays();
    // Both lists are newest first: walk them together, removing the days that went and
    // inserting the ones that came, each run of neighbours at once.
    qsizetype row = 0;
    qsizetype next = 0;
    while (row < days.size() || next < wanted.size()) {
        if (row < days.size() && next < wanted.size() && days.at(row) == wanted.at(next)) {
            ++row;
            ++next;
            continue;
        }
        if (row < days.size() && (next == wanted.size() || days.at(row) > wanted.at(next))) {
            qsizetype end = row;
            while (end < days.size() && (next == wanted.size() || days.at(end) > wanted.at(next)))
                ++end;
            beginRemoveRows({}, int(row), int(end) - 1);
            for (qsizetype gone = row; gone < end; ++gone) {
                thumbnails.remove(days.at(gone));
                texts.remove(days.at(gone));
            }
            days.remove(row, end - row);
            endRemoveRows();
            continue;
        }
        qsizetype end = next;
        while (end < wanted.size() && (row == days.size() || wanted.at(end) > days.at(row)))
            ++end;
        beginInsertRows({}, int(row), int(row + end - next) - 1);
        for (qsizetype come = next; come < end; ++come)
            days.insert(row + (come - next), wanted.at(come));
        endInsertRows();
        row += end - next;
        next = end;
    }
}

void GalleryModel::markChanged(const QString &date, const QString &region)
{
    if (region != placeRegion)
        return;
    // Under a filter the day may come or go; where it stays, its marks are drawn anew.
    if (shownFilter != Filter::All)
        follow();
    changedRow(DateText::toDate(date), {FavouriteRole, HiddenRole, Qt::AccessibleTextRole});
}

void GalleryModel::changedRow(QDate date, const QList<int> &roles)
{
    const int row = rowOf(date);
    if (row >= 0)
        emit dataChanged(createIndex(row, 0), createIndex(row, 0), roles);
}
