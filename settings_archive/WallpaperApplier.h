#pragma once

#include "WallpaperBackend.h"
#include "WallpaperJob.h"

#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <optional>

class QThread;

// Carries out desktop-picture jobs on a thread of its own, so that the caller never waits for a
// desktop's tool. Jobs run one at a time in the order they came; a job still waiting when a
// newer one comes is dropped for it, so after a burst of jobs every screen shows the last one.
// A screen that fails is logged (debug) and skipped. The thread ends a while after the last job.
class WallpaperApplier : public QObject
{
    Q_OBJECT

public:
    explicit WallpaperApplier(WallpaperBackend &backend, QObject *parent = nullptr);
    // Drops the waiting job, asks the running one to stop at its next screen (a tool it runs is
    // ended) and waits for it.
    ~WallpaperApplier() override;
    WallpaperApplier(const WallpaperApplier &) = delete;
    WallpaperApplier &operator=(const WallpaperApplier &) = delete;

    // Queues `job` and returns at once.
    void submit(WallpaperJob job);
    // No job is waiting or running.
    bool isIdle() const;

signals:
    // Every job submitted so far has been carried out or dropped. Emitted on the thread that
    // owns the applier.
    void idle();

private:
    // On the applier's thread: runs the waiting jobs until none is left.
    void drain();
    // On the applier's thread: one job's steps.
    void apply(const WallpaperJob &job);

    WallpaperBackend &backend;
    mutable QMutex mutex;
    std::optional<WallpaperJob> waiting;
    bool running = false;
    bool stopping = false;
    QThread *runningThread = nullptr;
    QThreadPool pool;
};
