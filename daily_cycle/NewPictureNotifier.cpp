#include "NewPictureNotifier.h"

#include "BingPictureManager.h"
#include "Bundle.h"
#include "DateText.h"
#include "DayDescription.h"
#include "SharedPreferences.h"
#include "StorageNames.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>
#include <climits>

Q_LOGGING_CATEGORY(lcNotification, "lumivale.notification", QtWarningMsg)

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The key of the action that clicking the notification itself runs.
const QString showAction = QStringLiteral("default");
const QString ellipsis = QStringLiteral("…");

bool isDropped(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7f && u < 0xa0);
}

// The longest start of `text` of at most `limit` units that ends at a character boundary.
QString startOf(const QString &text, qsizetype limit)
{
    // Whether the limit is a boundary depends on what comes before it and on the one
    // character after it, which may take two units; the finder never reads the rest of a long
    // text.
    const QString head = text.left(limit + 2);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, head);
    boundaries.setPosition(limit);
    if (!boundaries.isAtBoundary())
        boundaries.toPreviousBoundary();
    return head.left(std::max<qsizetype>(0, boundaries.position()));
}

} // namespace

NewPictureNotifier::NewPictureNotifier(const BingPictureManager &manager,
                                       const QDBusConnection &busIn, QObject *parent)
    : QObject(parent), pictureManager(manager), bus(busIn)
{}

void NewPictureNotifier::setReplyTimeout(std::chrono::milliseconds timeout)
{
    replyTimeout = int(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 1, INT_MAX));
}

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
    // The name first: only a picture's readability is asked of the file system.
    QDirIterator entries(folder, QDir::Files);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (!name.endsWith(u".jpg") || !entries.fileInfo().isReadable())
            continue;
        const auto stored = StorageNames::parseStoredName(name);
        if (stored && stored->region == region && stored->day > newestDay)
            return std::nullopt;
    }
    return newest;
}

QString NewPictureNotifier::summaryFor(const QString &date)
{
    return tr("New picture for %1").arg(date);
}

QString NewPictureNotifier::bodyFor(const WallpaperInfo &info)
{
    // The archive's placeholder title is no title, as in the popover and the gallery.
    QStringList lines{DayDescription::titleFor(info.title).simplified()};
    lines += DayDescription::descriptionFor(info.copyright).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

QString NewPictureNotifier::markupFor(const QString &text, qsizetype limit)
{
    QString shown = text;
    shown.removeIf(isDropped);
    if (shown.size() > limit)
        shown = startOf(shown, limit - ellipsis.size()).trimmed() + ellipsis;
    return shown.toHtmlEscaped();
}

void NewPictureNotifier::notify(const QString &date, const QString &folder, const QString &region)
{
    if (!bus.isConnected())
        return;
    listen();
    const WallpaperInfo info = pictureManager.readWallpaperInfo(folder, date, region);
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
    call << QStringLiteral("Lumivale") << shownId << Bundle::bundleIdentifier()
         << markupFor(summaryFor(date), summaryLimit) << markupFor(bodyFor(info), bodyLimit)
         << QStringList{showAction, tr("Show")} << hints << -1;
    // Where no server runs (or can be started), an error comes back and ends it; one that
    // never answers is given up after the time-out.
    const quint64 number = ++lastCall;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, replyTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, number, date] {
        notifyAnswered(watcher->reply(), number, date);
        watcher->deleteLater();
    });
}

void NewPictureNotifier::notifyAnswered(const QDBusMessage &reply, quint64 call,
                                        const QString &date)
{
    // An answer to an older call comes too late: a newer notification has gone out since.
    if (call != lastCall)
        return;
    const bool answered = reply.type() == QDBusMessage::ReplyMessage && reply.signature() == u"u" &&
                          reply.service().startsWith(u':');
    // Then nothing changes: a notification shown before still shows, and still opens its day.
    if (!answered) {
        qCDebug(lcNotification) << "no notification shown:" << reply.type() << reply.signature()
                                << reply.errorName();
        return;
    }
    shownId = reply.arguments().constFirst().toUInt();
    shownDate = date;
    serverName = reply.service();
}

void NewPictureNotifier::listen()
{
    if (listening)
        return;
    listening = true;
    // Whoever sends them: naming the service would have Qt ask the bus for its owner and wait
    // for the answer. The sender is checked on arrival instead. Subscribed before the first
    // call, so that no signal about its notification can come before.
    bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

bool NewPictureNotifier::fromServer() const
{
    return !serverName.isEmpty() && calledFromDBus() && message().service() == serverName;
}

void NewPictureNotifier::actionInvoked(uint id, const QString &action)
{
    if (fromServer() && id != 0 && id == shownId && action == showAction)
        emit showRequested(shownDate);
}

void NewPictureNotifier::notificationClosed(uint id, uint)
{
    if (fromServer() && id == shownId) {
        shownId = 0;
        shownDate.clear();
    }
}
