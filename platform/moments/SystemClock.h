#pragma once

#include "ScheduleClock.h"

// The system's wall clock, with alarms on QTimer. A timer counts monotonic time, which stands
// still while the system sleeps: an alarm set before a suspend comes late after it.
class SystemClock final : public ScheduleClock
{
public:
    QDateTime now() const override;
    std::unique_ptr<ScheduleAlarm> makeAlarm(Precision precision) override;
};
