#pragma once

#include <QObject>
#include <QTimer>

// Hands the memory a burst of work (a download pass, a change of desktop picture, a preview)
// freed back to the system once the program has gone quiet, so that an idle tray program holds
// no more than it uses. The C library otherwise keeps freed memory for later.
class HeapTrimmer : public QObject
{
    Q_OBJECT

public:
    explicit HeapTrimmer(QObject *parent = nullptr);

    // Call first thing, before any thread starts: every thread allocates from one arena, so
    // what a worker thread frees can be handed back with the rest.
    static void useOneArena();

    // Some work has ended: the heap is trimmed when nothing else has ended for a while.
    void workEnded();

private:
    QTimer quiet;
};
