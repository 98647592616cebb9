#pragma once

#include "CycleStatus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDateTime>
#include <QTimer>
#include <QVariantMap>

class DayMarks;
class DownloadScheduler;
class StatusBarViewController;

// org.lumivale.Lumivale.Status on the application's object: what the popover shows and what the
// daily cycle does, read-only, for status bars and scripts. Every property is a text but Favourite:
//
//   Date         the day shown, "yyyy-MM-dd"; empty before the first day is shown
//   Title        its headline: the first line of its description
//   Description  its description as the popover shows it, a line a part
//   PicturePath  its picture file
//   Favourite    whether the day shown is a favourite
//   Status       "fetching", "updated", "unreachable", "off" (automatic download is off),
//                or empty before the cycle has done anything
//   UpdatedAt    when the archive last answered, ISO 8601 with the offset; empty before
//   NextTry      when the next try comes after an unanswered pass; empty when none is due
//
// A change is told by org.freedesktop.DBus.Properties.PropertiesChanged with the properties
// that changed (a jump changes several; they come in one signal, on the next turn of the event
// loop).
class DayStatusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.lumivale.Lumivale.Status")
    Q_PROPERTY(QString Date READ date)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Description READ description)
    Q_PROPERTY(QString PicturePath READ picturePath)
    Q_PROPERTY(bool Favourite READ favourite)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QString UpdatedAt READ updatedAt)
    Q_PROPERTY(QString NextTry READ nextTry)

public:
    struct Sources
    {
        const StatusBarViewController &controller;
        const DownloadScheduler &scheduler;
        // None: no day is a favourite.
        const DayMarks *marks = nullptr;
    };

    // Serves the interface on the object `service`, registered at `path` on `bus`, from now on.
    // The sources must outlive the adaptor.
    DayStatusAdaptor(QObject *service, const QString &path, const QDBusConnection &bus,
                     const Sources &sources);
    ~DayStatusAdaptor() override;

    // "org.lumivale.Lumivale.Status".
    static QString interfaceName();
    // Every property by name, as GetAll gives them now.
    QVariantMap properties() const { return read(); }

    QString date() const;
    QString title() const;
    QString description() const;
    QString picturePath() const;
    bool favourite() const;
    QString status() const;
    QString updatedAt() const;
    QString nextTry() const;

private:
    void noteChange();
    void announceChanges();
    QVariantMap read() const;
    void followStatus(const CycleStatus &status);

    QString path;
    QDBusConnection bus;
    Sources sources;
    CycleStatus cycleStatus;
    QDateTime lastUpdate;
    // The properties as last announced.
    QVariantMap current;
    // Gathers the changes of one turn of the event loop into one signal.
    QTimer announcement;
};
