#pragma once

#include <QObject>
#include <QThread>

#include <deque>
#include <functional>

// Runs work items one at a time, in the order they were submitted, always later than the
// submission. An item starts on the main thread; the blocking part it hands back (the
// archive's requests) runs on one worker thread while the main thread keeps painting and
// answering clicks; the item then ends on the main thread. The next item starts only when
// the previous one has ended, so blocking parts never overlap. The worker runs only while
// there is blocking work: it starts with the first and ends when the queue is idle, so an idle
// program keeps no thread, and no connection, for it.
class SerialWorkQueue : public QObject
{
    Q_OBJECT

public:
    using Blocking = std::function<void()>;

    explicit SerialWorkQueue(QObject *parent = nullptr);
    ~SerialWorkQueue() override;

    // `start` runs on the main thread and returns the blocking part, or nothing; `finish`
    // runs on the main thread after it.
    void submit(std::function<Blocking()> start, std::function<void()> finish = {});

    bool isIdle() const;

    // Drops the queued items, asks the running blocking part to stop (a loop inside it ends;
    // QThread::isInterruptionRequested() turns true) and waits for the worker to end. Nothing
    // is submitted afterwards.
    void shutdown();

signals:
    // The last queued item has ended.
    void idle();

private:
    struct Item
    {
        std::function<Blocking()> start;
        std::function<void()> finish;
    };

    void scheduleNext();
    void runNext();
    void finishCurrent();
    void startWorker();
    void stopWorker();

    std::deque<Item> items;
    std::function<void()> currentFinish;
    bool running = false;
    bool stopped = false;
    bool workerStopping = false;
    QThread worker;
    QObject *workerContext = nullptr;
};
