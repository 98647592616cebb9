#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <memory>

// A single-shot alarm: fires once, `delay` after start(); a new start() replaces the old one.
class ScheduleAlarm : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start(std::chrono::milliseconds delay) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void fired();
};

// The wall clock and the alarms of the download schedule. The system's clock runs in the
// application; tests drive a clock of their own, without waiting.
class ScheduleClock
{
public:
    // How closely an alarm keeps its time: a retry may come a second late, the new day may not.
    enum class Precision { Seconds, Exact };

    virtual ~ScheduleClock() = default;

    // The current local time (in the zone the clock keeps).
    virtual QDateTime now() const = 0;
    virtual std::unique_ptr<ScheduleAlarm> makeAlarm(Precision precision) = 0;
};
