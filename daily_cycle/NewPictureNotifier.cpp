#include "NewPictureNotifier.h"

#include "BingPictureManager.h"
#include "Bundle.h"
#include "DateText.h"
#include "DayDescription.h"
#include "SharedPreferences.h"
#include "StorageNames.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The key of the action that clicking the notification itself runs.
const QString showAction = QStringLiteral("default");

} // namespace

NewPictureNotifier::NewPictureNotifier(const BingPictureManager &manager,
                                       const QDBusConnection &busIn, QObject *parent)
    : QObject(parent), pictureManager(manager), bus(busIn)
{}

void NewPictureNotifier::notifyOfNewDay(const FetchReport &report)
{
    if (!report.downloadPass || report.storedDays.isEmpty() ||
        !SharedPreferences::boolValue(SharedPreferences::Key::willNotifyNewPicture))
        return;
    const auto folder =
        SharedPreferences::stringValue(SharedPreferences::Key::downloadedImagesStoragePath);
    const auto region =
        SharedPreferences::stringValue(SharedPreferences::Key::currentSelectedBingRegion);
    if (!folder || !region)
        return;
    if (const std::optional<QString> day = newDay(report.storedDays, *folder, *region))
        notify(*day, *folder, *region);
}

std::optional<QString> NewPictureNotifier::newDay(const QStringList &storedDays,
                                                  const QString &folder, const QString &region)
{
    if (storedDays.isEmpty())
        return std::nullopt;
    // Date texts sort as the days do.
    const QString newest = *std::max_element(storedDays.begin(), storedDays.end());
    const QDate newestDay = DateText::toDate(newest);
    const QStringList pictures =
        QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Readable);
    for (const QString &name : pictures) {
        const auto stored = StorageNames::parseStoredName(name);
        if (stored && stored->region == region && stored->day > newestDay)
            return std::nullopt;
    }
    return newest;
}

void NewPictureNotifier::listen()
{
    if (listening)
        return;
    listening = true;
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

void NewPictureNotifier::notify(const QString &date, const QString &folder, const QString &region)
{
    if (!bus.isConnected())
        return;
    listen();
    const WallpaperInfo info = pictureManager.readWallpaperInfo(folder, date, region);
    QStringList lines = DayDescription::descriptionFor(info.copyright).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    const QString summary = lines.isEmpty() ? tr("A new picture") : lines.takeFirst();
    // The body may be read as markup; the description is text.
    const QString body = lines.join(QLatin1Char('\n')).toHtmlEscaped();
    const QString picture =
        QUrl::fromLocalFile(
            QFileInfo(BingPictureManager::imageFilePath(folder, date, region)).absoluteFilePath())
            .toString();
    const QVariantMap hints{
        {QStringLiteral("image-path"), picture},
        {QStringLiteral("desktop-entry"), Bundle::bundleIdentifier()},
    };

    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call << QStringLiteral("Lumivale") << shownId << Bundle::bundleIdentifier() << summary << body
         << QStringList{showAction, tr("Show")} << hints << -1;
    // Where no server runs (or can be started), the error comes back here and ends it.
    bus.callWithCallback(call, this, SLOT(notified(uint)), SLOT(notFound(QDBusError)));
}

void NewPictureNotifier::notified(uint id)
{
    shownId = id;
}

void NewPictureNotifier::notFound(const QDBusError &)
{
    shownId = 0;
}

void NewPictureNotifier::actionInvoked(uint id, const QString &action)
{
    if (id != 0 && id == shownId && action == showAction)
        emit showRequested();
}

void NewPictureNotifier::notificationClosed(uint id, uint)
{
    if (id == shownId)
        shownId = 0;
}
