#include "SystemClock.h"

#include <QTimer>

namespace {

class TimerAlarm final : public ScheduleAlarm
{
public:
    explicit TimerAlarm(Qt::TimerType type)
    {
        timer.setSingleShot(true);
        timer.setTimerType(type);
        connect(&timer, &QTimer::timeout, this, &ScheduleAlarm::fired);
    }

    void start(std::chrono::milliseconds delay) override
    {
        timer.start(std::max(delay, std::chrono::milliseconds(0)));
    }
    void stop() override { timer.stop(); }
    bool isActive() const override { return timer.isActive(); }

private:
    QTimer timer;
};

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<ScheduleAlarm> SystemClock::makeAlarm(Precision precision)
{
    // Coarse timers are merged with other wake-ups; the new day's alarm must not come early.
    return std::make_unique<TimerAlarm>(precision == Precision::Exact ? Qt::PreciseTimer
                                                                      : Qt::VeryCoarseTimer);
}
