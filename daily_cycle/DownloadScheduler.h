#pragma once

#include "CycleStatus.h"
#include "FetchReport.h"
#include "NetworkStatus.h"
#include "PassRunner.h"
#include "ScheduleClock.h"
#include "SleepMonitor.h"
#include "TimeZoneMonitor.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The moments, beside the hourly timer, at which a download pass runs: the network coming
// back, resume from suspend, a new local day, changes of preference (told by
// PreferenceReactions), and retries after a pass that got no answer from the archive (30 s,
// doubling, at most 30 min) until one gets answers. Every pass is asked of the PassRunner.
//
// A pass that waits in the queue absorbs every request; a running one absorbs all but a change
// of folder or region (it fetches for the old place). A waiting retry absorbs every request:
// nothing retries faster than the backoff. Only a network that comes back ends that wait, and
// only when the unanswered pass ended while the network was down; a pass that fails with the
// network up waits its whole turn, so a flapping network cannot drive passes.
//
// The network coming back and resume are merged: after a pass that got answers, or one they
// started, they start at most one pass in five minutes, and a burst of them becomes one pass at
// the end of that time; so a flapping network or a restless laptop never drives the archive
// harder than that. A window that only a repeated Today action (below) opened does not keep back
// the network that a waiting retry is for. Changes of preference and the user's own requests
// are not held back. The new day's pass waits a random moment of up to two minutes, so that
// every installation in a time zone does not ask the archive in the same second; the day begins
// on time all the same (newDayBegan).
//
// A Today action that got no answer runs again when the network comes back or the system
// resumes. The schedule also keeps the cycle's status, which the popover's status line shows.
// With automatic download off, a pass (asked for by the user) or Today action that got no
// answer is never retried by the schedule, and the status says the archive was out of reach,
// with no next try.
class DownloadScheduler : public QObject
{
    Q_OBJECT

public:
    enum class Moment { NetworkUp, Resume, NewDay, DownloadOn, PlaceChanged, PicturesAllowed };

    struct Sources
    {
        ScheduleClock &clock;
        NetworkStatus &network;
        SleepMonitor &sleep;
        TimeZoneMonitor &timeZone;
        // The new day's pass's wait: none to `longest`, at random unless a test says.
        std::function<std::chrono::seconds(std::chrono::seconds longest)> newDayDelay = randomDelay;
    };

    // How long network-up and resume are merged after a pass.
    static constexpr std::chrono::seconds mergeInterval{5 * 60};
    // The longest wait of the new day's pass after the day begins.
    static constexpr std::chrono::seconds longestNewDayDelay{2 * 60};

    // Listens to the runner's starts and the sources from now on, and arms the new day's
    // alarm. The end of each pass must be handed to scheduleAfter (DailyCycle connects it).
    DownloadScheduler(PassRunner &runner, const Sources &sources, QObject *parent = nullptr);
    ~DownloadScheduler() override;

    // A pass for `moment`, unless one that waits, runs or retries absorbs it; whether one was
    // asked for.
    bool requestPass(Moment moment);
    // Automatic download was turned on (a pass) or off (no retry waits any more).
    void downloadSwitched(bool on);
    // A pass or Today action has ended: back to the hourly rhythm when it got answers, else
    // the next retry; the status follows.
    void scheduleAfter(const FetchReport &report);

    // What the cycle is doing, as the status line tells it.
    const CycleStatus &status() const { return current; }
    // When the waiting retry runs; none while no retry waits.
    std::optional<QDateTime> nextRetry() const { return retryAt; }
    // When the next local day begins, as the alarm has it.
    QDateTime nextNewDay() const { return newDayAt; }
    // The wait after the `failures`-th unanswered pass in a row (counted from 1).
    static std::chrono::seconds retryDelay(int failures);
    // A whole number of seconds from none to `longest`, each as likely.
    static std::chrono::seconds randomDelay(std::chrono::seconds longest);

signals:
    void statusChanged(const CycleStatus &status);
    // A new local day began (the new day's pass follows a little later).
    void newDayBegan();

private:
    void showFetching();
    void takeNetworkUp(bool reachable);
    // Runs `moment` (network-up or resume) now, or once the merge interval is over.
    void takeMoment(Moment moment);
    void runMoment(Moment moment);
    void runMergedMoment();
    void fetchLeftOutPictures(bool metered);
    void catchUpAfterResume();
    void rearmForTimeZone();
    void runRetry();
    void startNewDay();
    void runNewDayPass();
    void armNewDay();
    void cancelRetry();
    // The Today action once more, when its last run got no answer.
    void repeatUnansweredToday();
    void updateStatus();

    PassRunner &runner;
    Sources sources;
    std::unique_ptr<ScheduleAlarm> retryAlarm;
    std::unique_ptr<ScheduleAlarm> newDayAlarm;
    std::unique_ptr<ScheduleAlarm> newDayPassAlarm;
    std::unique_ptr<ScheduleAlarm> mergeAlarm;

    // A pass or the Today action is asking the archive.
    bool fetching = false;
    // Unanswered passes in a row.
    int failures = 0;
    std::optional<QDateTime> retryAt;
    bool failedWhileReachable = true;
    bool todayUnanswered = false;
    // The last pass or Today action that asked the archive got no answer.
    bool lastFetchUnanswered = false;
    QDate day;
    QDateTime newDayAt;
    // Network-up and resume wait until then; a moment that came meanwhile runs then.
    QDateTime mergedUntil;
    // A pass opened that window, not only a repeated Today action.
    bool mergeAfterPass = false;
    std::optional<Moment> mergedMoment;
    // What the last pass that asked the archive did.
    CycleStatus lastPass;
    CycleStatus current;
};
