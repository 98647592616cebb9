#include "SerialWorkQueue.h"

#include <QMetaObject>

SerialWorkQueue::SerialWorkQueue(QObject *parent) : QObject(parent)
{
    worker.setObjectName(QStringLiteral("lumivale-fetch"));
    workerContext = new QObject;
    workerContext->moveToThread(&worker);
}

SerialWorkQueue::~SerialWorkQueue()
{
    shutdown();
}

void SerialWorkQueue::submit(std::function<Blocking()> start, std::function<void()> finish)
{
    if (stopped)
        return;
    items.push_back({std::move(start), std::move(finish)});
    scheduleNext();
}

bool SerialWorkQueue::isIdle() const
{
    return !running && items.empty();
}

void SerialWorkQueue::shutdown()
{
    if (stopped)
        return;
    stopped = true;
    items.clear();
    worker.requestInterruption();
    worker.quit();
    worker.wait();
    // Its thread has ended, so nothing else can touch it.
    delete workerContext;
    workerContext = nullptr;
}

void SerialWorkQueue::scheduleNext()
{
    if (running || items.empty())
        return;
    running = true;
    // Always later: whoever submits returns before the item runs.
    QMetaObject::invokeMethod(this, &SerialWorkQueue::runNext, Qt::QueuedConnection);
}

void SerialWorkQueue::runNext()
{
    if (stopped || items.empty()) {
        running = false;
        return;
    }
    Item item = std::move(items.front());
    items.pop_front();
    currentFinish = std::move(item.finish);
    Blocking blocking = item.start ? item.start() : Blocking();
    if (!blocking) {
        finishCurrent();
        return;
    }
    startWorker();
    QMetaObject::invokeMethod(
        workerContext,
        [this, blocking = std::move(blocking)] {
            blocking();
            QMetaObject::invokeMethod(this, &SerialWorkQueue::finishCurrent, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SerialWorkQueue::finishCurrent()
{
    if (stopped)
        return;
    std::function<void()> finish = std::move(currentFinish);
    currentFinish = nullptr;
    if (finish)
        finish();
    running = false;
    if (items.empty()) {
        stopWorker();
        emit idle();
    } else {
        scheduleNext();
    }
}

void SerialWorkQueue::startWorker()
{
    // A worker told to stop has long been idle; it is joined before it starts again.
    if (workerStopping) {
        worker.wait();
        workerStopping = false;
    }
    if (!worker.isRunning())
        worker.start();
}

void SerialWorkQueue::stopWorker()
{
    if (!worker.isRunning())
        return;
    worker.quit();
    workerStopping = true;
}
