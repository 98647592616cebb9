#include "DayMarks.h"

#include "DateText.h"
#include "StorageNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <optional>

Q_LOGGING_CATEGORY(lcMarks, "lumivale.marks", QtWarningMsg)

namespace {

const QString favouritesMember = QStringLiteral("favourites");
const QString hiddenMember = QStringLiteral("hidden");

// Far more than every day of a century in two lists; a larger file is none of ours.
constexpr qint64 largestFile = 4 * 1024 * 1024;

// The store's base name of the day's files, "2026-12-25_US" ("2026-12-25" for no region);
// empty for a day that could name no file of the folder.
QString markText(const QString &date, const QString &region)
{
    if (!DateText::toDate(date).isValid() || !StorageNames::isNamePart(region))
        return {};
    return region.isEmpty() ? date : date + u'_' + region;
}

// A mark read back by the store's own name rule; none for a text that is no mark.
std::optional<StorageNames::StoredName> parseMark(const QString &text)
{
    const auto name = StorageNames::parseStoredName(text + QStringLiteral(".jpg"));
    if (!name || markText(DateText::fromDate(name->day), name->region) != text)
        return std::nullopt;
    return name;
}

// The texts of a member that must be a list of texts; none when it is something else.
std::optional<QStringList> textsOf(const QJsonObject &document, const QString &member)
{
    const QJsonValue value = document.value(member);
    if (value.isUndefined())
        return QStringList();
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue &element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

// A name beside `path` that nothing has yet: "marks.damaged-20261225T103000Z.json".
QString asideName(const QString &path)
{
    const QFileInfo info(path);
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem =
        info.path() + u'/' + info.completeBaseName() + QStringLiteral(".damaged-") + stamp;
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + u'-' + QString::number(n) + suffix;
    return name;
}

} // namespace

DayMarks::DayMarks(const QString &filePath, QObject *parent) : QObject(parent), path(filePath)
{
    load();
}

QString DayMarks::defaultFilePath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    return dataHome + QStringLiteral("/Lumivale/marks.json");
}

bool DayMarks::isFavourite(const QString &date, const QString &region) const
{
    const QString text = markText(date, region);
    return !text.isEmpty() && favouriteDays.days.contains(text);
}

bool DayMarks::isHidden(const QString &date, const QString &region) const
{
    const QString text = markText(date, region);
    return !text.isEmpty() && hiddenDayList.days.contains(text);
}

void DayMarks::setFavourite(const QString &date, const QString &region, bool on)
{
    if (mark(favouriteDays, date, region, on))
        emit changed(date, region);
}

void DayMarks::setHidden(const QString &date, const QString &region, bool on)
{
    if (mark(hiddenDayList, date, region, on))
        emit changed(date, region);
}

void DayMarks::toggleFavourite(const QString &date, const QString &region)
{
    setFavourite(date, region, !isFavourite(date, region));
}

void DayMarks::toggleHidden(const QString &date, const QString &region)
{
    setHidden(date, region, !isHidden(date, region));
}

QStringList DayMarks::favourites(const QString &region) const
{
    return daysOf(favouriteDays, region);
}

QStringList DayMarks::hiddenDays(const QString &region) const
{
    return daysOf(hiddenDayList, region);
}

void DayMarks::load()
{
    if (path.isEmpty()) {
        writable = false;
        return;
    }
    const QFileInfo info(path);
    if (!info.exists())
        return; // no mark yet
    // Only a plain file is opened: a pipe at its place would never end the read.
    if (!info.isFile() || info.size() > largestFile) {
        keepAside();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        keepAside();
        return;
    }
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largestFile) {
        keepAside();
        return;
    }
    file.close();

    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    const auto favourites = textsOf(parsed.object(), favouritesMember);
    const auto hidden = textsOf(parsed.object(), hiddenMember);
    if (error.error != QJsonParseError::NoError || !parsed.isObject() || !favourites || !hidden) {
        keepAside();
        return;
    }
    document = parsed.object();
    favouriteDays = markListOf(*favourites);
    hiddenDayList = markListOf(*hidden);
}

void DayMarks::keepAside()
{
    const QString aside = asideName(path);
    if (!QFile::rename(path, aside)) {
        qCDebug(lcMarks) << "cannot keep the unreadable marks file aside; it is not written"
                         << path;
        writable = false;
        return;
    }
    qCDebug(lcMarks) << "unreadable marks file kept aside as" << aside;
    keptAs = aside;
    // Told after construction, so that whoever made the marks can listen first.
    QMetaObject::invokeMethod(
        this, [this] { emit damagedFileKeptAside(keptAs); }, Qt::QueuedConnection);
}

bool DayMarks::mark(MarkList &list, const QString &date, const QString &region, bool on)
{
    const QString text = markText(date, region);
    if (text.isEmpty() || list.days.contains(text) == on)
        return false;
    if (on) {
        list.days.insert(text);
        list.texts.append(text);
    } else {
        list.days.remove(text);
        list.texts.removeAll(text);
    }
    save();
    return true;
}

void DayMarks::save()
{
    if (!writable) {
        emit saveFailed();
        return;
    }
    QJsonObject written = document;
    written.insert(favouritesMember, QJsonArray::fromStringList(favouriteDays.texts));
    written.insert(hiddenMember, QJsonArray::fromStringList(hiddenDayList.texts));
    const QByteArray bytes = QJsonDocument(written).toJson(QJsonDocument::Indented);

    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCDebug(lcMarks) << "marks not written:" << file.errorString();
        emit saveFailed();
        return;
    }
    document = written;
}

DayMarks::MarkList DayMarks::markListOf(const QStringList &texts)
{
    MarkList list{texts, {}};
    for (const QString &text : texts) {
        if (parseMark(text))
            list.days.insert(text);
    }
    return list;
}

QStringList DayMarks::daysOf(const MarkList &list, const QString &region)
{
    QStringList dates;
    for (const QString &text : list.days) {
        const auto name = parseMark(text);
        if (name && name->region == region)
            dates.append(DateText::fromDate(name->day));
    }
    // Newest first, as the stored days are listed.
    std::sort(dates.begin(), dates.end(), std::greater<QString>());
    return dates;
}
