#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The largest time between two turns of the main thread's event loop while it is watched: a
// precise timer beats every `intervalMs`, and the longest time between two beats is kept. The
// controller benchmark and the bare tray program watch their loops with the same beats, so
// the two figures compare like with like.
class LoopWatch
{
public:
    explicit LoopWatch(int intervalMs)
    {
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(intervalMs);
        QObject::connect(&beat, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            largest = std::max(largest, now - last);
            last = now;
        });
    }
    void start()
    {
        largest = 0;
        clock.start();
        last = 0;
        beat.start();
    }
    // The largest gap so far, in ms.
    double stop()
    {
        beat.stop();
        return double(largest) / 1e6;
    }

private:
    QTimer beat;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 largest = 0;
};
