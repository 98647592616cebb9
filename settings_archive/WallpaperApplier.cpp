#include "WallpaperApplier.h"

#include "Logging.h"

#include <QMetaObject>
#include <QThread>

#include <utility>

namespace {

// An idle program keeps no thread for this: it ends this long after the last job.
constexpr int threadExpiryMs = 5000;

} // namespace

WallpaperApplier::WallpaperApplier(WallpaperBackend &backendIn, QObject *parent)
    : QObject(parent), backend(backendIn)
{
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(threadExpiryMs);
    pool.setObjectName(QStringLiteral("lumivale-wallpaper"));
}

WallpaperApplier::~WallpaperApplier()
{
    {
        const QMutexLocker lock(&mutex);
        stopping = true;
        waiting.reset();
        if (runningThread)
            runningThread->requestInterruption();
    }
    pool.waitForDone();
}

void WallpaperApplier::submit(WallpaperJob job)
{
    QMutexLocker lock(&mutex);
    if (stopping)
        return;
    if (waiting)
        qCDebug(lcArchive) << "desktop picture" << waiting->picture << "dropped for" << job.picture;
    waiting = std::move(job);
    if (running)
        return;
    running = true;
    lock.unlock();
    pool.start([this] { drain(); });
}

bool WallpaperApplier::isIdle() const
{
    const QMutexLocker lock(&mutex);
    return !running && !waiting;
}

void WallpaperApplier::drain()
{
    {
        const QMutexLocker lock(&mutex);
        runningThread = QThread::currentThread();
    }
    for (;;) {
        std::optional<WallpaperJob> job;
        {
            const QMutexLocker lock(&mutex);
            if (!waiting || stopping) {
                running = false;
                runningThread = nullptr;
                break;
            }
            job = std::exchange(waiting, std::nullopt);
        }
        apply(*job);
    }
    // The destructor waits for this task, so `this` is alive here; the call is dropped if the
    // applier goes before it is delivered.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isIdle())
                emit idle();
        },
        Qt::QueuedConnection);
}

void WallpaperApplier::apply(const WallpaperJob &job)
{
    const QList<DesktopScreen> screens = backend.beginJob(job.screens);
    for (const DesktopScreen &screen : screens) {
        if (QThread::currentThread()->isInterruptionRequested())
            return;
        if (!backend.setPicture(screen, job.picture))
            qCDebug(lcArchive) << "desktop picture not set on" << screen.name;
    }
    // After the screens and on its own: a lock screen that fails leaves the desktop as it is.
    if (job.lockScreen && !QThread::currentThread()->isInterruptionRequested() &&
        !backend.setLockScreenPicture(job.picture))
        qCDebug(lcArchive) << "lock screen picture not set";
}
