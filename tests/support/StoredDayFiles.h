#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSize>
#include <QString>

// Stored days as the picture store leaves them in a folder: the picture and the archive's
// answer for the day, named by the store's rule.
class StoredDayFiles
{
public:
    StoredDayFiles() = delete;

    struct Day
    {
        QDate date;
        QString title; // the answer's "title"; none when empty
        QString copyright;
        QString copyrightLink;
        QByteArray picture; // none when empty: only the info file is written
    };

    // The archive's answer for the day, in its shape, with the day's title, copyright and link.
    static QByteArray answerFor(const Day &day);
    // Writes the day's picture and info file into `folder` for `region`. False when a file
    // could not be written.
    static bool write(const QString &folder, const QString &region, const Day &day);
    // `count` days, from `newest` back, each a scenery picture of `pictureSize` (a different sky
    // each) with a title and a description of its own. Gives the days written, newest first;
    // none when a file could not be written.
    static QList<QDate> writeDays(const QString &folder, const QString &region, QDate newest,
                                  int count, QSize pictureSize = {320, 180});
    // The title writeDays gives the day `daysBack` days before its newest.
    static QString titleFor(int daysBack);
};
