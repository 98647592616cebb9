#pragma once

#include "FetchReport.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

class BingPictureManager;
class QDBusError;

// Tells the desktop when a download pass brought a day newer than any stored before, if the
// user asked for it ("WillNotifyNewPicture"): one notification through the desktop's
// notification server (org.freedesktop.Notifications) with the day's first description line,
// its picture, and the action "Show", which asks for the popover. Where no server answers,
// nothing happens.
class NewPictureNotifier : public QObject
{
    Q_OBJECT

public:
    // `manager` reads the day's description and must outlive the notifier.
    NewPictureNotifier(const BingPictureManager &manager,
                       const QDBusConnection &bus = QDBusConnection::sessionBus(),
                       QObject *parent = nullptr);

    // Tells of the new day a download pass brought, if it brought one; a Today action tells
    // nothing.
    void notifyOfNewDay(const FetchReport &report);

    // The newest of `storedDays` when no day after it is stored in `folder` for `region`: the
    // day to tell about. None when an older day only filled a gap.
    static std::optional<QString> newDay(const QStringList &storedDays, const QString &folder,
                                         const QString &region);

signals:
    // The user chose "Show" in (or clicked) the notification.
    void showRequested();

private slots:
    void notified(uint id);
    void notFound(const QDBusError &error);
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    // Listens to the server's signals, from the first notification on: a server may send them
    // to every program that listens, about every program's notifications, which would wake
    // an idle program that has told nothing.
    void listen();
    void notify(const QString &date, const QString &folder, const QString &region);

    const BingPictureManager &pictureManager;
    QDBusConnection bus;
    bool listening = false;
    // The notification shown last, which the next one replaces.
    uint shownId = 0;
};
