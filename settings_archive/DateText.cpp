#include "DateText.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// QDate::fromString accepts a single digit for a two-digit field; the names we read must have
// exactly the digits the pattern shows.
bool matchesDigitPattern(QStringView text, QStringView pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (pattern[i] == u'9' ? !isAsciiDigit(text[i]) : text[i] != pattern[i])
            return false;
    }
    return true;
}

} // namespace

QString DateText::fromDate(QDate date)
{
    return date.isValid() ? date.toString(u"yyyy-MM-dd") : QString();
}

QDate DateText::toDate(QStringView text)
{
    if (!matchesDigitPattern(text, u"9999-99-99"))
        return {};
    return QDate::fromString(text.toString(), u"yyyy-MM-dd");
}

QDate DateText::fromArchiveDate(QStringView text)
{
    if (!matchesDigitPattern(text, u"99999999"))
        return {};
    return QDate::fromString(text.toString(), u"yyyyMMdd");
}

QDate DateText::today()
{
    return QDate::currentDate();
}
