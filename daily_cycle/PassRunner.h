#pragma once

#include "FetchReport.h"

#include <QObject>

// What runs the download passes and the Today action, one at a time in the order asked, as
// the schedule sees it: it asks for them and hears when one starts asking the archive and when
// one has ended. Implemented by the popover's controller, whose work queue runs them; every
// call and signal is on the main thread.
class PassRunner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Queues a download pass behind the work queued; returns at once.
    virtual void downloadWallpapers() = 0;
    // Queues the Today action (fetch today and tomorrow's entry, then show today, else
    // yesterday); returns at once.
    virtual void jumpToToday() = 0;

    // A queued download pass has not started yet.
    virtual bool isPassWaiting() const = 0;
    // A download pass is running (it has started and not yet ended).
    virtual bool isPassRunning() const = 0;
    // A Today action is queued or running.
    virtual bool isTodayActionPending() const = 0;

signals:
    // A download pass or Today action starts asking the archive.
    void fetchStarted(bool downloadPass);
    // A download pass or Today action has ended, its jump included.
    void fetchFinished(const FetchReport &report);
};
