#include "BingPictureManager.h"

#include "DateText.h"
#include "Logging.h"
#include "PassStaging.h"
#include "PictureSignature.h"
#include "StagedFile.h"
#include "StorageNames.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QUrl>

#include <sys/stat.h>

namespace {

bool isAnythingAt(const QString &path)
{
    return QFileInfo::exists(path);
}

// What is at a final name of the folder, links not followed: a dangling link is there too.
enum class Occupant { Nothing, Link, Other };
Occupant occupantOf(const QString &path)
{
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Occupant::Nothing;
    return S_ISLNK(status.st_mode) ? Occupant::Link : Occupant::Other;
}

// Whether a day's file may be written at `path`: only where nothing is. A link there, which
// a write would follow to wherever it points, is left as it is and told.
bool isFreeForTheDay(const QString &path)
{
    const Occupant occupant = occupantOf(path);
    if (occupant == Occupant::Link)
        qCDebug(lcArchive) << "a link is at" << path << "- the day's file is skipped";
    return occupant == Occupant::Nothing;
}

// The first entry of the answer's `images`, when there is one and it is an object.
std::optional<QJsonObject> firstImage(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue images = document.object().value(u"images");
    if (!images.isArray() || images.toArray().isEmpty())
        return std::nullopt;
    const QJsonValue first = images.toArray().first();
    if (!first.isObject())
        return std::nullopt;
    return first.toObject();
}

std::optional<QString> stringMember(const QJsonObject &object, QStringView name)
{
    const QJsonValue value = object.value(name);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// The file's text as UTF-8, whatever Unicode encoding its byte-order mark names.
std::optional<QByteArray> readAsUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto encoding = QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8);
    QStringDecoder decoder(encoding);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text.toUtf8();
}

bool isHttpUrl(const QUrl &url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

// Whether the answer's `urlbase` is a path on the picture origin, as the archive writes it
// ("/th?id=OHR.Name_EN-US1234567890", a query string included): one "/" first, so no scheme
// and no host, and no path segment "." or "..", however it is percent-encoded and whichever
// slash separates it. Anything else could send the large picture's request to another host,
// over plain http, or up the server's tree.
bool isOriginPath(const QString &urlbase)
{
    if (!urlbase.startsWith(u'/') || urlbase.startsWith(u"//"))
        return false;
    QString path = urlbase.section(u'?', 0, 0);
    // Decoded until nothing changes: a server that decodes twice sees "%252e" as ".".
    for (QString decoded; (decoded = QUrl::fromPercentEncoding(path.toUtf8())) != path;)
        path = decoded;
    if (path.contains(u'\\'))
        return false;
    for (const QStringView segment : QStringView(path).tokenize(u'/')) {
        if (segment == u"." || segment == u"..")
            return false;
    }
    return true;
}

// A day of the folder that the date and the region can name: a real day written exactly as
// "yyyy-MM-dd", and a region that keeps the name inside the folder. A hand-edited remembered
// date ("<font size=7>HUGE", "2026-13-45") names none.
bool namesADay(const QString &date, const QString &region)
{
    return DateText::toDate(date).isValid() && StorageNames::isNamePart(region);
}

// Our temporary files younger than this may still be in use.
constexpr qint64 staleTemporarySeconds = 3600;

} // namespace

BingPictureManager::BingPictureManager(HttpClient &client, WallpaperBackend &backend,
                                       ArchiveSettings archive)
    : httpClient(client), wallpaperBackend(backend), settings(std::move(archive)),
      applier(std::make_unique<WallpaperApplier>(backend))
{
    netRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                            QNetworkRequest::PreferNetwork);
    netRequest.setTransferTimeout(int(settings.timeout.count()));
}

void BingPictureManager::fetchWallpaper(const QString &storageFolder, qsizetype index,
                                        const QString &region)
{
    fetchWallpaper(storageFolder, index, region, FetchOptions());
}

BingPictureManager::FetchOutcome BingPictureManager::fetchWallpaper(const QString &storageFolder,
                                                                    qsizetype index,
                                                                    const QString &region,
                                                                    const FetchOptions &options)
{
    return fetchWallpapers(storageFolder, region, index, index, options).value(0);
}

QList<BingPictureManager::FetchOutcome>
BingPictureManager::fetchWallpapers(const QString &storageFolder, const QString &region,
                                    qsizetype first, qsizetype last, const FetchOptions &options,
                                    const std::function<bool()> &stop)
{
    QList<FetchOutcome> outcomes;
    if (!StorageNames::isNamePart(region)) {
        qCDebug(lcArchive) << "region names no file:" << region;
        outcomes.resize(std::max<qsizetype>(0, last - first + 1));
        return outcomes;
    }
    PassStaging staging;
    for (qsizetype index = first; index <= last; ++index) {
        if (stop && stop())
            break;
        outcomes.append(
            fetchDay(storageFolder, index, region, options, staging, int(outcomes.size())));
    }
    for (const int stored : staging.commit())
        outcomes[stored].pictureStored = true;
    return outcomes;
}

BingPictureManager::FetchOutcome
BingPictureManager::fetchDay(const QString &storageFolder, qsizetype index, const QString &region,
                             const FetchOptions &options, PassStaging &staging, int tag)
{
    FetchOutcome outcome;
    const QString query = settings.archiveOrigin +
                          QStringLiteral("/HpImageArchive.aspx?format=js&n=1&idx=") +
                          QString::number(index) + QStringLiteral("&cc=") + region;
    const std::optional<QByteArray> answer = fetchAnswer(query);
    if (!answer)
        return outcome;
    outcome.answered = true;

    const std::optional<QJsonObject> image = firstImage(*answer);
    if (!image) {
        qCDebug(lcArchive) << "no usable images entry in the answer to" << query;
        return outcome;
    }
    const std::optional<QString> startdate = stringMember(*image, u"startdate");
    if (!startdate)
        return outcome;
    const std::optional<QString> url = stringMember(*image, u"url");
    if (!url)
        return outcome;
    const QDate day = DateText::fromArchiveDate(*startdate);
    if (!day.isValid()) {
        qCDebug(lcArchive) << "startdate is no day:" << *startdate;
        return outcome;
    }

    const QString date = DateText::fromDate(day);
    outcome.date = date;
    const QString infoPath = infoFilePath(storageFolder, date, region);
    const QString imagePath = imageFilePath(storageFolder, date, region);

    // A file this pass holds already counts as stored, as it will be once the pass ends.
    if (!staging.holds(infoPath) && isFreeForTheDay(infoPath))
        staging.stageBytes(infoPath, *answer);

    if (!options.downloadPicture)
        return outcome;
    // An earlier day of the pass that named the same day fetched its picture: whether it
    // came whole decides, as it would once stored, whether it is fetched again.
    if (staging.holds(imagePath) ? staging.awaitWhole(imagePath) : !isFreeForTheDay(imagePath))
        return outcome;

    if (options.largePicture) {
        // The archive's original photo; a day without one still gets the standard picture.
        const std::optional<QString> urlbase = stringMember(*image, u"urlbase");
        if (urlbase && isOriginPath(*urlbase)) {
            // Whether it came whole decides the next request, so its check is waited for.
            if (auto large = downloadPicture(
                    settings.pictureOrigin + *urlbase + QStringLiteral("_UHD.jpg"), imagePath)) {
                staging.stagePicture(std::move(large), tag);
                if (staging.awaitWhole(imagePath))
                    return outcome;
            }
            qCDebug(lcArchive) << "no large picture for" << date << "- fetching the standard one";
        } else if (urlbase) {
            qCDebug(lcArchive) << "urlbase is no path on the picture origin:" << *urlbase;
        }
    }
    if (auto picture = downloadPicture(pictureAddress(*url), imagePath))
        staging.stagePicture(std::move(picture), tag);
    return outcome;
}

QString BingPictureManager::pictureAddress(const QString &path) const
{
    const bool hasScheme = path.contains(u"http://") || path.contains(u"https://");
    return hasScheme ? path : settings.pictureOrigin + path;
}

std::optional<QByteArray> BingPictureManager::fetchAnswer(const QString &query)
{
    const QUrl url(query, QUrl::StrictMode);
    netRequest.setUrl(url.isValid() ? url : QUrl());
    if (!url.isValid()) {
        qCDebug(lcArchive) << "query is no valid URL:" << query;
        return std::nullopt;
    }

    QByteArray body;
    HttpClient::Limits limits;
    limits.deadline = settings.answerDeadline;
    const HttpClient::Result result = httpClient.get(netRequest, limits, [&](QByteArrayView chunk) {
        if (body.size() + chunk.size() > settings.maxAnswerBytes)
            return false;
        body.append(chunk);
        return true;
    });
    if (!result.completed)
        return std::nullopt;
    return body;
}

std::unique_ptr<StagedFile> BingPictureManager::downloadPicture(const QString &address,
                                                                const QString &path)
{
    const QUrl url(address, QUrl::StrictMode);
    // Only web addresses are fetched: the answer must not make us read local files.
    if (!url.isValid() || !isHttpUrl(url)) {
        qCDebug(lcArchive) << "picture address refused:" << address;
        return nullptr;
    }
    netRequest.setUrl(url);

    auto file = std::make_unique<StagedFile>(path);
    if (!file->open())
        return nullptr;

    // The picture goes to disk as it arrives; its first bytes decide whether it is one.
    QByteArray head;
    qint64 received = 0;
    HttpClient::Limits limits;
    limits.progressWindow = settings.pictureProgressWindow;
    limits.progressBytes = settings.pictureProgressBytes;
    const HttpClient::Result result = httpClient.get(netRequest, limits, [&](QByteArrayView chunk) {
        received += chunk.size();
        if (received > settings.maxPictureBytes)
            return false;
        if (head.size() < PictureSignature::length) {
            head.append(
                chunk.first(std::min(chunk.size(), PictureSignature::length - head.size())));
            if (head.size() == PictureSignature::length && !PictureSignature::matches(head))
                return false;
        }
        return file->write(chunk);
    });

    // A part of a picture (206) is no picture, whatever its status class says.
    const bool success = result.status >= 200 && result.status < 300 && result.status != 206;
    if (result.completed && success)
        return file;
    qCDebug(lcArchive) << "picture not stored: status" << result.status << "completed"
                       << result.completed;
    return nullptr;
}

void BingPictureManager::removeStaleTemporaryFiles(const QString &storageFolder)
{
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-staleTemporarySeconds);
    QDirIterator entries(storageFolder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.isSymLink() || !StorageNames::isTemporaryName(entry.fileName()) ||
            entry.lastModified().toUTC() >= staleBefore)
            continue;
        if (!QFile::remove(entry.filePath()))
            qCDebug(lcArchive) << "could not remove" << entry.filePath();
    }
}

QString BingPictureManager::wallpaperFilePath(const QString &storageFolder, const QString &date,
                                              const QString &region, const QString &extension)
{
    if (region.isEmpty())
        return storageFolder + QLatin1Char('/') + date + extension;
    return storageFolder + QLatin1Char('/') + date + QLatin1Char('_') + region + extension;
}

QString BingPictureManager::imageFilePath(const QString &storageFolder, const QString &date,
                                          const QString &region)
{
    return wallpaperFilePath(storageFolder, date, region, QStringLiteral(".jpg"));
}

QString BingPictureManager::infoFilePath(const QString &storageFolder, const QString &date,
                                         const QString &region)
{
    return wallpaperFilePath(storageFolder, date, region, QStringLiteral(".json"));
}

void BingPictureManager::createStorageDirectory(const QString &path)
{
    QDir().mkpath(path);
}

bool BingPictureManager::isWallpaperStored(const QString &storageFolder, const QString &date,
                                           const QString &region) const
{
    return namesADay(date, region) && isAnythingAt(imageFilePath(storageFolder, date, region));
}

WallpaperInfo BingPictureManager::readWallpaperInfo(const QString &storageFolder,
                                                    const QString &date,
                                                    const QString &region) const
{
    if (!namesADay(date, region))
        return {};
    const std::optional<QByteArray> json = readAsUtf8(infoFilePath(storageFolder, date, region));
    if (!json)
        return {};
    const std::optional<QJsonObject> image = firstImage(*json);
    if (!image)
        return {};
    const std::optional<QString> copyright = stringMember(*image, u"copyright");
    if (!copyright)
        return {};
    const std::optional<QString> link = stringMember(*image, u"copyrightlink");
    if (!link)
        return {};
    return {*copyright, *link, stringMember(*image, u"title").value_or(QString())};
}

void BingPictureManager::setWallpaper(const QString &storageFolder, const QString &date,
                                      const QString &region)
{
    setWallpaper(storageFolder, date, region, WallpaperOptions());
}

void BingPictureManager::setWallpaper(const QString &storageFolder, const QString &date,
                                      const QString &region, const WallpaperOptions &options)
{
    const QString path = imageFilePath(storageFolder, date, region);
    if (!namesADay(date, region) || !isAnythingAt(path))
        return;
    applier->submit({QFileInfo(path).absoluteFilePath(), wallpaperBackend.screens(),
                     options.lockScreen && wallpaperBackend.lockScreen() ==
                                               WallpaperBackend::LockScreen::OwnPicture});
}
