#include "HeapTrimmer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>

using namespace std::chrono_literals;

HeapTrimmer::HeapTrimmer(QObject *parent) : QObject(parent)
{
    quiet.setSingleShot(true);
    quiet.setInterval(10s);
    quiet.setTimerType(Qt::VeryCoarseTimer);
    connect(&quiet, &QTimer::timeout, this, [] {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
}

void HeapTrimmer::useOneArena()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void HeapTrimmer::workEnded()
{
    quiet.start();
}
