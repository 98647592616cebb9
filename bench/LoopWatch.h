#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

// The largest time between two turns of the main thread's event loop while it is watched: a
// precise timer beats every `intervalMs`, and the longest time between two beats is kept. The
// benchmarks and the bare tray program watch their loops with the same beats, so the figures
// compare like with like.
class LoopWatch
{
public:
    explicit LoopWatch(int intervalMs = 1)
    {
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(intervalMs);
        QObject::connect(&beat, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (now - last > largest) {
                largest = now - last;
                largestEnd = now;
            }
            last = now;
        });
    }
    void start()
    {
        largest = 0;
        largestEnd = 0;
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
    // When the largest gap ended, in ms after start().
    double largestGapEnd() const { return double(largestEnd) / 1e6; }

private:
    QTimer beat;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 largest = 0;
    qint64 largestEnd = 0;
};

// Runs the event loop until `done` holds, looking every millisecond.
inline void waitUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start();
    if (!done())
        loop.exec();
}

// Runs the event loop for `ms` milliseconds.
inline void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
