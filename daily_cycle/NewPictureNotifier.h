#pragma once

#include "FetchReport.h"
#include "WallpaperInfo.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <chrono>
#include <optional>

class BingPictureManager;
class QDBusMessage;

// Tells the desktop when a download pass brought a day newer than any stored before, if the
// user asked for it ("WillNotifyNewPicture"): one notification through the desktop's
// notification server (org.freedesktop.Notifications) that names the day ("New picture for
// 2026-12-27"), with the day's title and description as its body, its picture, and the action
// "Show", which asks for that day. Where no server answers, nothing happens.
//
// The server is a stranger: every text from the archive goes to it as plain text (escaped, as
// servers may read summary and body as markup) and cut to a bounded length; every call is
// asynchronous, so a server that never answers, or answers late or with garbage, costs the
// thread nothing; and only its answer to our own call and its signals about that notification
// count.
class NewPictureNotifier : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    // `manager` reads the day's description and must outlive the notifier.
    NewPictureNotifier(const BingPictureManager &manager,
                       const QDBusConnection &bus = QDBusConnection::sessionBus(),
                       QObject *parent = nullptr);

    // How long the server may take to answer a notification before it counts as not shown;
    // a later answer is ignored. D-Bus's own default unless set.
    void setReplyTimeout(std::chrono::milliseconds timeout);

    // Tells of the new day a download pass brought, if it brought one; a Today action tells
    // nothing.
    void notifyOfNewDay(const FetchReport &report);

    // The newest of `storedDays` when no day after it is stored in `folder` for `region`: the
    // day to tell about. None when an older day only filled a gap.
    static std::optional<QString> newDay(const QStringList &storedDays, const QString &folder,
                                         const QString &region);

    // Limits, in UTF-16 units of the text before escaping, of what a notification shows.
    static constexpr qsizetype summaryLimit = 200;
    static constexpr qsizetype bodyLimit = 1000;
    // The notification's summary for the day `date` ("yyyy-MM-dd"), as plain text.
    static QString summaryFor(const QString &date);
    // Its body: the title, then the description's lines, as plain text.
    static QString bodyFor(const WallpaperInfo &info);
    // `text` as markup that shows it literally, cut to at most `limit` units before escaping:
    // at a character boundary (never inside a surrogate pair or a combined character), ending
    // in "…". Control characters other than line breaks and tabs are dropped.
    static QString markupFor(const QString &text, qsizetype limit);

signals:
    // The user chose "Show" in (or clicked) the notification that announced `date`.
    void showRequested(const QString &date);

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    void notify(const QString &date, const QString &folder, const QString &region);
    // The server's answer to the call numbered `call`, about `date`.
    void notifyAnswered(const QDBusMessage &reply, quint64 call, const QString &date);
    // Listens to the server's signals, from the first notification on: a server may send them
    // to every program that listens, about every program's notifications, which would wake an
    // idle program that has told nothing.
    void listen();
    // Whether the signal being delivered comes from the server that answered last.
    bool fromServer() const;

    const BingPictureManager &pictureManager;
    QDBusConnection bus;
    int replyTimeout = -1;
    bool listening = false;
    // The unique name of the server that answered last: only its signals count.
    QString serverName;
    // The calls made, and the notification shown last, which the next one replaces.
    quint64 lastCall = 0;
    uint shownId = 0;
    QString shownDate;
};
