#include "DayStatusText.h"

#include "CycleStatus.h"
#include "PopoverFeedback.h"
#include "PrintableText.h"

#include <QDateTime>
#include <QStringList>

namespace {

QString property(const QVariantMap &properties, const char *name)
{
    return properties.value(QLatin1String(name)).toString();
}

// The description's lines on one line, as a terminal or a bar shows it best.
QString oneLine(const QString &description)
{
    QStringList lines;
    for (const QString &line : description.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines.join(QStringLiteral(" / "));
}

} // namespace

QString DayStatusText::statusLine(const QVariantMap &properties)
{
    using Kind = CycleStatus::Kind;
    const QString status = property(properties, "Status");
    CycleStatus cycle;
    if (status == u"fetching")
        cycle = {Kind::Fetching, {}};
    else if (status == u"updated")
        cycle = {
            Kind::Updated,
            QDateTime::fromString(property(properties, "UpdatedAt"), Qt::ISODate).toLocalTime()};
    else if (status == u"unreachable")
        cycle = {Kind::Unreachable,
                 QDateTime::fromString(property(properties, "NextTry"), Qt::ISODate).toLocalTime()};
    else if (status == u"off")
        cycle = {Kind::DownloadOff, {}};
    return PopoverFeedback::statusText(cycle);
}

QJsonObject DayStatusText::json(const QVariantMap &properties)
{
    const QString date = property(properties, "Date");
    const QString title = property(properties, "Title");
    const QString description = property(properties, "Description");
    const bool favourite = properties.value(QStringLiteral("Favourite")).toBool();
    const QString status = property(properties, "Status");
    QStringList tooltip;
    for (const QString &line : {date, oneLine(description), statusLine(properties)})
        if (!line.isEmpty())
            tooltip.append(line);
    return {
        {QStringLiteral("running"), true},
        {QStringLiteral("date"), date},
        {QStringLiteral("title"), title},
        {QStringLiteral("description"), description},
        {QStringLiteral("picture"), property(properties, "PicturePath")},
        {QStringLiteral("favourite"), favourite},
        {QStringLiteral("status"), status},
        {QStringLiteral("updatedAt"), property(properties, "UpdatedAt")},
        {QStringLiteral("nextTry"), property(properties, "NextTry")},
        {QStringLiteral("text"), title.isEmpty() ? date : title},
        {QStringLiteral("tooltip"), tooltip.join(QLatin1Char('\n'))},
        {QStringLiteral("class"), favourite ? QStringLiteral("favourite") : QString()},
        {QStringLiteral("alt"), status},
    };
}

QJsonObject DayStatusText::notRunning()
{
    QJsonObject object = json({});
    object.insert(QStringLiteral("running"), false);
    object.insert(QStringLiteral("alt"), QStringLiteral("not-running"));
    return object;
}

QString DayStatusText::text(const QVariantMap &properties)
{
    const bool favourite = properties.value(QStringLiteral("Favourite")).toBool();
    const QList<std::pair<QString, QString>> lines{
        {tr("Date"), property(properties, "Date")},
        {tr("Title"), property(properties, "Title")},
        {tr("Description"), oneLine(property(properties, "Description"))},
        {tr("Picture"), property(properties, "PicturePath")},
        {tr("Favourite"), favourite ? tr("yes") : tr("no")},
        {tr("Status"), statusLine(properties)},
    };
    QString text;
    // What the archive wrote reaches the terminal with its control characters made visible.
    for (const auto &[label, value] : lines)
        text += label + QStringLiteral(": ") + PrintableText::of(value) + QLatin1Char('\n');
    return text;
}
