#pragma once

// The schedule's sources for offscreen tests: a clock that moves only when the test says, so
// that hours of backoff and midnights pass without waiting, and stand-ins for the network,
// logind and the time zone. The real sources have tests of their own (a real folder for the
// time zone, a private system bus with stand-in services for the others).

#include "NetworkStatus.h"
#include "ScheduleClock.h"
#include "SleepMonitor.h"
#include "TimeZoneMonitor.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <memory>

// A moment of a named zone's local time, as the clock is started at.
inline QDateTime zoneTime(const char *zone, QDate date, QTime time)
{
    return QDateTime(date, time, QTimeZone(zone));
}

inline QDateTime berlinTime(QDate date, QTime time)
{
    return zoneTime("Europe/Berlin", date, time);
}

class ManualClock final : public ScheduleClock
{
public:
    explicit ManualClock(const QDateTime &start) : current(start) {}

    QDateTime now() const override { return current; }

    std::unique_ptr<ScheduleAlarm> makeAlarm(Precision) override
    {
        return std::make_unique<Alarm>(*this);
    }

    // Moves on by `span`; each alarm that falls due on the way fires at its own time. An alarm
    // that keeps falling due at the same moment is a fault of its owner, not a wait.
    void advance(std::chrono::milliseconds span)
    {
        const qint64 target = elapsed + span.count();
        int firedHere = 0;
        qint64 lastFiring = -1;
        for (;;) {
            Alarm *next = nullptr;
            for (Alarm *alarm : std::as_const(alarms))
                if (alarm->due >= 0 && alarm->due <= target && (!next || alarm->due < next->due))
                    next = alarm;
            if (!next)
                break;
            firedHere = next->due == lastFiring ? firedHere + 1 : 0;
            lastFiring = next->due;
            if (firedHere > 1000)
                qFatal("an alarm fires again and again at the same moment");
            moveTo(next->due);
            next->due = -1;
            emit next->fired();
        }
        moveTo(target);
    }

    // The system slept for `span`: the wall clock moved on, the alarms' timers stood still.
    void sleep(std::chrono::milliseconds span) { current = current.addMSecs(span.count()); }

    // The same moment in another time zone.
    void setTimeZone(const QTimeZone &zone) { current = current.toTimeZone(zone); }

private:
    class Alarm final : public ScheduleAlarm
    {
    public:
        explicit Alarm(ManualClock &clockIn) : clock(clockIn) { clock.alarms.append(this); }
        ~Alarm() override { clock.alarms.removeOne(this); }

        void start(std::chrono::milliseconds delay) override
        {
            due = clock.elapsed + std::max<qint64>(0, delay.count());
        }
        void stop() override { due = -1; }
        bool isActive() const override { return due >= 0; }

        ManualClock &clock;
        // On the clock's timer count (which sleep leaves alone); -1 while stopped.
        qint64 due = -1;
    };

    void moveTo(qint64 at)
    {
        current = current.addMSecs(at - elapsed);
        elapsed = at;
    }

    QDateTime current;
    // What a monotonic timer has counted, in milliseconds.
    qint64 elapsed = 0;
    QList<Alarm *> alarms;
};

class StandInNetwork final : public NetworkStatus
{
public:
    bool isKnown() const override { return true; }
    bool isReachable() const override { return reachable; }
    bool isMetered() const override { return metered; }

    void setReachable(bool on)
    {
        reachable = on;
        emit reachabilityChanged(on);
    }
    void setMetered(bool on)
    {
        metered = on;
        emit meteredChanged(on);
    }

private:
    bool reachable = true;
    bool metered = false;
};

class StandInSleep final : public SleepMonitor
{
public:
    void resume() { emit resumed(); }
};

class StandInTimeZone final : public TimeZoneMonitor
{
public:
    void change() { emit timeZoneChanged(); }
};

// The clock and the stand-in moments of one run, made together.
struct StandInMoments
{
    explicit StandInMoments(const QDateTime &start) : clock(start) {}

    ManualClock clock;
    StandInSleep sleep;
    StandInTimeZone timeZone;
};
