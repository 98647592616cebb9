#include "DayDescription.h"

QString DayDescription::descriptionFor(const QString &copyright)
{
    QString description = copyright;
    description.replace(QLatin1Char(','), QLatin1Char('\n'));
    description.replace(QLatin1Char('('), QLatin1Char('\n'));
    description.remove(QLatin1Char(')'));
    // Japanese and Chinese texts use the full-width forms; they split the same way.
    description.replace(QChar(0xFF0C), QLatin1Char('\n'));
    description.replace(QChar(0xFF08), QLatin1Char('\n'));
    description.remove(QChar(0xFF09));
    return description;
}

QString DayDescription::titleFor(const QString &title)
{
    const QString trimmed = title.trimmed();
    return trimmed == u"Info" ? QString() : trimmed;
}

QUrl DayDescription::infoLinkFor(const QString &link, const QString &archiveOrigin)
{
    if (link.isEmpty())
        return {};
    const QUrl given(link);
    if (!given.isValid())
        return {};
    // The archive answers with links on its own site ("/search?q=..."); anything that is not
    // a web page (javascript:, file:, custom handlers) is not opened.
    const QUrl url = given.isRelative() ? QUrl(archiveOrigin).resolved(given) : given;
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url;
}
