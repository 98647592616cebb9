// The work queue: order, one item at a time, blocking parts on the worker, shutdown.
#include "SerialWorkQueue.h"
#include "TestMain.h"

#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>

class SerialWorkQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void itemsRunLaterOneAtATimeInOrder();
    void blockingPartsRunOnOneWorkerThread();
    void mainThreadStaysFreeWhileBlocking();
    void workerEndsWhenIdleAndComesBack();
    void shutdownDropsQueuedItemsAndInterrupts();
};

void SerialWorkQueueTest::itemsRunLaterOneAtATimeInOrder()
{
    SerialWorkQueue queue;
    QStringList events;
    QMutex lock;
    const auto log = [&](const QString &event) {
        QMutexLocker locker(&lock);
        events.append(event);
    };
    for (int n = 0; n < 3; ++n) {
        const QString name = QString::number(n);
        queue.submit(
            [&, name]() -> SerialWorkQueue::Blocking {
                log(name + QStringLiteral(" start"));
                if (name == QLatin1String("1"))
                    return {}; // an item without a blocking part
                return [&, name] {
                    QThread::msleep(30);
                    log(name + QStringLiteral(" blocking"));
                };
            },
            [&, name] { log(name + QStringLiteral(" finish")); });
    }
    // Submitting never runs anything at once.
    QVERIFY(events.isEmpty());
    QVERIFY(!queue.isIdle());
    QSignalSpy idle(&queue, &SerialWorkQueue::idle);
    QVERIFY(idle.wait(5000));
    QCOMPARE(events, (QStringList{QStringLiteral("0 start"), QStringLiteral("0 blocking"),
                                  QStringLiteral("0 finish"), QStringLiteral("1 start"),
                                  QStringLiteral("1 finish"), QStringLiteral("2 start"),
                                  QStringLiteral("2 blocking"), QStringLiteral("2 finish")}));
    QVERIFY(queue.isIdle());
}

void SerialWorkQueueTest::blockingPartsRunOnOneWorkerThread()
{
    SerialWorkQueue queue;
    QList<QThread *> threads;
    QList<QThread *> finishThreads;
    for (int n = 0; n < 2; ++n)
        queue.submit(
            [&]() -> SerialWorkQueue::Blocking {
                return [&] {
                    threads.append(QThread::currentThread());
                };
            },
            [&] { finishThreads.append(QThread::currentThread()); });
    QSignalSpy idle(&queue, &SerialWorkQueue::idle);
    QVERIFY(idle.wait(5000));
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads[0], threads[1]);
    QVERIFY(threads[0] != QThread::currentThread());
    QCOMPARE(finishThreads, (QList<QThread *>{QThread::currentThread(), QThread::currentThread()}));
}

void SerialWorkQueueTest::workerEndsWhenIdleAndComesBack()
{
    SerialWorkQueue queue;
    QThread *worker = nullptr;
    int ran = 0;
    const auto submit = [&] {
        queue.submit([&]() -> SerialWorkQueue::Blocking {
            return [&] {
                worker = QThread::currentThread();
                ++ran;
            };
        });
    };
    submit();
    QSignalSpy idle(&queue, &SerialWorkQueue::idle);
    QVERIFY(idle.wait(5000));
    QVERIFY(worker);
    // An idle queue keeps no thread running; the next blocking part starts it again.
    QTRY_VERIFY(worker->isFinished());
    submit();
    QVERIFY(idle.wait(5000));
    QCOMPARE(ran, 2);
    QTRY_VERIFY(worker->isFinished());
}

void SerialWorkQueueTest::mainThreadStaysFreeWhileBlocking()
{
    SerialWorkQueue queue;
    std::atomic<bool> release = false;
    queue.submit([&]() -> SerialWorkQueue::Blocking {
        return [&] {
            while (!release)
                QThread::msleep(1);
        };
    });
    // A timer on the main thread fires while the blocking part runs, and ends it.
    bool fired = false;
    QTimer::singleShot(50, [&] {
        fired = true;
        release = true;
    });
    QSignalSpy idle(&queue, &SerialWorkQueue::idle);
    QVERIFY(idle.wait(5000));
    QVERIFY(fired);
}

void SerialWorkQueueTest::shutdownDropsQueuedItemsAndInterrupts()
{
    SerialWorkQueue queue;
    std::atomic<bool> running = false;
    std::atomic<bool> sawInterruption = false;
    bool laterStarted = false;
    bool firstFinished = false;
    queue.submit(
        [&]() -> SerialWorkQueue::Blocking {
            return [&] {
                running = true;
                // A nested loop, as a request waits in one; quitting the worker ends it.
                QEventLoop loop;
                QTimer::singleShot(60000, &loop, &QEventLoop::quit);
                loop.exec();
                sawInterruption = QThread::currentThread()->isInterruptionRequested();
            };
        },
        [&] { firstFinished = true; });
    queue.submit([&]() -> SerialWorkQueue::Blocking {
        laterStarted = true;
        return {};
    });
    QTRY_VERIFY(running);

    queue.shutdown();
    QVERIFY(sawInterruption);
    QCoreApplication::processEvents();
    QVERIFY(!firstFinished);
    QVERIFY(!laterStarted);
    // Nothing runs after a shutdown.
    queue.submit([&]() -> SerialWorkQueue::Blocking {
        laterStarted = true;
        return {};
    });
    QTest::qWait(20);
    QVERIFY(!laterStarted);
}

LUMIVALE_TEST_MAIN(SerialWorkQueueTest)

#include "tst_serialworkqueue.moc"
