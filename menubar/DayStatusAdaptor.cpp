#include "DayStatusAdaptor.h"

#include "DayMarks.h"
#include "DownloadScheduler.h"
#include "StatusBarViewController.h"
#include "StoragePlace.h"

#include <QDBusMessage>

namespace {

// ISO 8601 with the local offset ("2026-12-25T10:02:00+01:00"), which scripts and status bars
// parse without knowing the zone; empty for none.
QString timeText(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QString statusName(CycleStatus::Kind kind)
{
    using Kind = CycleStatus::Kind;
    switch (kind) {
    case Kind::Fetching:
        return QStringLiteral("fetching");
    case Kind::Updated:
        return QStringLiteral("updated");
    case Kind::Unreachable:
        return QStringLiteral("unreachable");
    case Kind::DownloadOff:
        return QStringLiteral("off");
    case Kind::None:
        break;
    }
    return {};
}

} // namespace

DayStatusAdaptor::DayStatusAdaptor(QObject *service, const QString &pathIn,
                                   const QDBusConnection &busIn, const Sources &sourcesIn)
    : QDBusAbstractAdaptor(service), path(pathIn), bus(busIn), sources(sourcesIn)
{
    followStatus(sources.scheduler.status());
    current = read();
    announcement.setSingleShot(true);
    announcement.setInterval(0);
    connect(&announcement, &QTimer::timeout, this, &DayStatusAdaptor::announceChanges);
    connect(&sources.controller, &StatusBarViewController::popoverStateChanged, this,
            &DayStatusAdaptor::noteChange);
    connect(&sources.scheduler, &DownloadScheduler::statusChanged, this,
            [this](const CycleStatus &status) {
                followStatus(status);
                noteChange();
            });
    if (sources.marks)
        connect(sources.marks, &DayMarks::changed, this, &DayStatusAdaptor::noteChange);
}

DayStatusAdaptor::~DayStatusAdaptor() = default;

QString DayStatusAdaptor::interfaceName()
{
    return QStringLiteral("org.lumivale.Lumivale.Status");
}

void DayStatusAdaptor::followStatus(const CycleStatus &status)
{
    cycleStatus = status;
    if (status.kind == CycleStatus::Kind::Updated)
        lastUpdate = status.at;
}

QVariantMap DayStatusAdaptor::read() const
{
    const PopoverState &state = sources.controller.popoverState();
    bool isFavourite = false;
    if (sources.marks && !state.date.isEmpty())
        if (const auto place = StoragePlace::current())
            isFavourite = sources.marks->isFavourite(state.date, place->region);
    const bool unreachable = cycleStatus.kind == CycleStatus::Kind::Unreachable;
    return {
        {QStringLiteral("Date"), state.date},
        {QStringLiteral("Title"), state.description.section(QLatin1Char('\n'), 0, 0).trimmed()},
        {QStringLiteral("Description"), state.description},
        {QStringLiteral("PicturePath"), state.picturePath},
        {QStringLiteral("Favourite"), isFavourite},
        {QStringLiteral("Status"), statusName(cycleStatus.kind)},
        {QStringLiteral("UpdatedAt"), timeText(lastUpdate)},
        {QStringLiteral("NextTry"), unreachable ? timeText(cycleStatus.at) : QString()},
    };
}

void DayStatusAdaptor::noteChange()
{
    announcement.start();
}

void DayStatusAdaptor::announceChanges()
{
    const QVariantMap now = read();
    QVariantMap changed;
    for (auto property = now.cbegin(); property != now.cend(); ++property)
        if (current.value(property.key()) != property.value())
            changed.insert(property.key(), property.value());
    current = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << interfaceName() << changed << QStringList();
    bus.send(signal);
}

QString DayStatusAdaptor::date() const
{
    return read().value(QStringLiteral("Date")).toString();
}

QString DayStatusAdaptor::title() const
{
    return read().value(QStringLiteral("Title")).toString();
}

QString DayStatusAdaptor::description() const
{
    return read().value(QStringLiteral("Description")).toString();
}

QString DayStatusAdaptor::picturePath() const
{
    return read().value(QStringLiteral("PicturePath")).toString();
}

bool DayStatusAdaptor::favourite() const
{
    return read().value(QStringLiteral("Favourite")).toBool();
}

QString DayStatusAdaptor::status() const
{
    return read().value(QStringLiteral("Status")).toString();
}

QString DayStatusAdaptor::updatedAt() const
{
    return read().value(QStringLiteral("UpdatedAt")).toString();
}

QString DayStatusAdaptor::nextTry() const
{
    return read().value(QStringLiteral("NextTry")).toString();
}
