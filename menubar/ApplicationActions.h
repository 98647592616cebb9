#pragma once

#include "CommandResult.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

class AppDelegate;
class ShownDayMarks;
class StatusBarViewController;
struct FetchReport;

// What the named actions act on. The controller and the delegate must outlive the actions; the
// marks and the random pick may be missing, and the actions that need them are then not
// possible.
struct ApplicationActionTargets
{
    StatusBarViewController &controller;
    // The tray icon and the popover under it.
    AppDelegate &delegate;
    // Favourite and Hide for the day shown (which also leave a day that becomes hidden).
    ShownDayMarks *shownDayMarks = nullptr;
    // Shows a random stored, unhidden day other than the one shown; false when there is none.
    std::function<bool()> showRandomDay;
};

// The program's named actions, as the desktop's application interface and the command line ask
// for them:
//
//   today        the Today action (fetch, then today, else yesterday)
//   earlier      the nearest earlier stored day, as ‹ does
//   later        the nearest later stored day, as › does
//   show DATE    the stored day DATE ("yyyy-MM-dd"), however far back
//   refresh      a download pass now, also with automatic download off and during a backoff
//   random       a random stored, unhidden day other than the one shown
//   favourite    marks the day shown as a favourite, or unmarks it
//   hide         hides the day shown (the nearest earlier unhidden day follows, else the
//                nearest later), or shows it again
//   popover      opens the popover under the icon, or gives the open one the keyboard
//   gallery      the "All pictures" window
//   preferences  the preferences window
//   quit         ends the program
//
// Every action but `show` takes no parameter. `today` and `refresh` end when their fetch has
// ended: a request while one of them is queued or running joins it, so a burst of requests runs
// one. All the others end at once. Every call is made on the main thread.
class ApplicationActions : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(const CommandResult &)>;

    explicit ApplicationActions(const ApplicationActionTargets &targets, QObject *parent = nullptr);
    ~ApplicationActions() override;

    // The actions' names, in the order above.
    static QStringList names();

    // Runs `name` with `parameter` (the values of a D-Bus "av"); `done` is called exactly once,
    // before this returns or once the action has ended.
    void activate(const QString &name, const QVariantList &parameter, Completion done);

signals:
    // The gallery was asked for; without a receiver `gallery` is not possible.
    void galleryRequested();

private:
    CommandResult checkParameter(const QString &name, const QVariantList &parameter) const;
    void today(Completion done);
    void refresh(Completion done);
    CommandResult step(bool earlier);
    CommandResult show(const QString &date);
    CommandResult toggleFavourite();
    CommandResult toggleHidden();
    CommandResult markShownDay(void (ShownDayMarks::*toggle)(QObject *));
    CommandResult gallery();
    void todayEnded(const FetchReport &report);
    void refreshEnded(const FetchReport &report);
    // Calls every one of `waiting` with `result`, a few each turn of the event loop.
    void answer(std::vector<Completion> waiting, const CommandResult &result);

    ApplicationActionTargets targets;
    std::vector<Completion> todayWaiting;
    std::vector<Completion> refreshWaiting;
};
