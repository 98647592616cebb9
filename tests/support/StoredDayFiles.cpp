#include "StoredDayFiles.h"

#include "BingPictureManager.h"
#include "DateText.h"
#include "TestPictures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const char *const places[] = {
    "Lofoten, Norway",    "Provence, France",
    "Kyoto, Japan",       "Patagonia, Argentina",
    "Dolomites, Italy",   "Iceland",
    "Banff, Canada",      "Cappadocia, Turkey",
    "Zhangjiajie, China", "Lençóis Maranhenses, Brazil",
};
const char *const sights[] = {
    "Northern lights over the fjord", "Lavender fields in bloom",  "Maple leaves by the temple",
    "Granite towers at dawn",         "Snow on the high pastures", "A glacier lagoon at dusk",
    "A lake under the peaks",         "Balloons over the valley",  "Sandstone pillars in the mist",
    "Rain pools among the dunes",
};

bool saveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QByteArray StoredDayFiles::answerFor(const Day &day)
{
    const QString start = day.date.toString(u"yyyyMMdd");
    const QString base = QStringLiteral("/th?id=OHR.Day") + start + QStringLiteral("_EN-US");
    QJsonObject image{{QStringLiteral("startdate"), start},
                      {QStringLiteral("fullstartdate"), start + QStringLiteral("0800")},
                      {QStringLiteral("enddate"), day.date.addDays(1).toString(u"yyyyMMdd")},
                      {QStringLiteral("url"), base + QStringLiteral("_1920x1080.jpg")},
                      {QStringLiteral("urlbase"), base},
                      {QStringLiteral("copyright"), day.copyright},
                      {QStringLiteral("copyrightlink"), day.copyrightLink},
                      {QStringLiteral("wp"), true},
                      {QStringLiteral("hsh"), QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0")}};
    if (!day.title.isEmpty())
        image.insert(QStringLiteral("title"), day.title);
    return QJsonDocument(QJsonObject{{QStringLiteral("images"), QJsonArray{image}}})
        .toJson(QJsonDocument::Compact);
}

bool StoredDayFiles::write(const QString &folder, const QString &region, const Day &day)
{
    const QString date = DateText::fromDate(day.date);
    if (!QDir().mkpath(folder) ||
        !saveFile(BingPictureManager::infoFilePath(folder, date, region), answerFor(day)))
        return false;
    return day.picture.isEmpty() ||
           saveFile(BingPictureManager::imageFilePath(folder, date, region), day.picture);
}

QString StoredDayFiles::titleFor(int daysBack)
{
    return QString::fromUtf8(sights[daysBack % std::size(sights)]);
}

QList<QDate> StoredDayFiles::writeDays(const QString &folder, const QString &region, QDate newest,
                                       int count, QSize pictureSize)
{
    QList<QDate> days;
    for (int back = 0; back < count; ++back) {
        const QDate date = newest.addDays(-back);
        const QString place = QString::fromUtf8(places[(back / 3) % std::size(places)]);
        const Day day{date, titleFor(back),
                      titleFor(back) + QStringLiteral(", ") + place +
                          QStringLiteral(" (© Example Photographer/Agency)"),
                      QStringLiteral("/search?q=") + QString::number(back),
                      TestPictures::scenery(pictureSize, quint32(back + 1))};
        if (!write(folder, region, day))
            return {};
        days.append(date);
    }
    return days;
}
