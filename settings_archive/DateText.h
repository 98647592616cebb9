#pragma once

#include <QDate>
#include <QString>

// Day names as the storage folder and the preferences spell them: Gregorian, ASCII digits,
// whatever the user's locale.
class DateText
{
public:
    DateText() = delete;

    // "yyyy-MM-dd"; empty for an invalid date.
    static QString fromDate(QDate date);
    // A strict "yyyy-MM-dd" (exactly ten characters, ASCII digits); invalid otherwise.
    static QDate toDate(QStringView text);
    // A strict "yyyyMMdd" as the archive writes `startdate`; invalid otherwise.
    static QDate fromArchiveDate(QStringView text);
    // Today in the local time zone.
    static QDate today();
};
