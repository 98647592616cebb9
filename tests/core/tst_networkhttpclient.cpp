// The blocking HTTP client against the loopback archive.
#include "FakeArchive.h"
#include "NetworkHttpClient.h"
#include "TestMain.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <optional>

using namespace std::chrono_literals;
using Fault = FakeArchive::Fault;
using FaultKind = FakeArchive::FaultKind;

namespace {

// Qt's warnings about its replies, seen on any thread; the client must cause none.
std::atomic<int> replyWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void countReplyWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("QNetworkReply")))
        ++replyWarnings;
    previousHandler(type, context, message);
}

QNetworkRequest requestFor(const QString &url, int timeoutMs = 1000)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeoutMs);
    return request;
}

} // namespace

class NetworkHttpClientTest : public QObject
{
    Q_OBJECT

private:
    FakeArchive archive;
    QByteArray body;

    HttpClient::Result get(HttpClient &client, const QString &path, int timeoutMs = 1000)
    {
        body.clear();
        return client.get(requestFor(archive.origin() + path, timeoutMs),
                          [this](QByteArrayView chunk) {
                              body.append(chunk);
                              return true;
                          });
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(countReplyWarnings);
        QVERIFY(archive.listen());
        archive.setResource(QStringLiteral("/a"), "first");
        archive.setResource(QStringLiteral("/b"), QByteArray(300 * 1024, 'b'));
    }
    void init()
    {
        archive.clearFaults();
        archive.clearRequests();
        replyWarnings = 0;
    }
    void cleanup() { QCOMPARE(replyWarnings.load(), 0); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void reportsHowTransfersEnd_data()
    {
        QTest::addColumn<int>("fault"); // -1: none
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("success") << -1 << 200 << true << QByteArray("first");
        QTest::newRow("error status with its page")
            << int(FaultKind::Status) << 404 << true << QByteArray("not here");
        QTest::newRow("cut off") << int(FaultKind::CutBody) << 200 << false << QByteArray("fir");
        QTest::newRow("closed unanswered")
            << int(FaultKind::CloseConnection) << 0 << false << QByteArray();
        QTest::newRow("silent past the time-out")
            << int(FaultKind::DelayHeaders) << 0 << false << QByteArray();
    }
    void reportsHowTransfersEnd()
    {
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(bool, completed);
        QFETCH(QByteArray, received);
        if (fault >= 0) {
            archive.setFault(QStringLiteral("/a"),
                             Fault{FaultKind(fault), 404, 1500, 3,
                                   fault == int(FaultKind::Status) ? QByteArray("not here")
                                                                   : QByteArray("first")});
        }
        NetworkHttpClient client;
        const HttpClient::Result result = get(client, QStringLiteral("/a"), 300);
        QCOMPARE(result.status, status);
        QCOMPARE(result.completed, completed);
        QVERIFY(received.startsWith(body));
        if (completed)
            QCOMPARE(body, received);
    }

    // Qt decodes gzip itself and reports a damaged stream as it does an unknown 4xx status;
    // with a success status that is a broken transfer. A stream cut whole at a gzip member
    // boundary cannot be told from a short one here: the picture check sees to it.
    void encodedBodies_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("completed");
        QTest::newRow("whole gzip") << int(FaultKind::GzipCut) << true;
        QTest::newRow("damaged gzip") << int(FaultKind::GzipDamaged) << false;
        QTest::newRow("gzip with a bad checksum") << int(FaultKind::GzipBadChecksum) << false;
    }
    void encodedBodies()
    {
        QFETCH(int, fault);
        QFETCH(bool, completed);
        // GzipCut past the end sends the whole stream.
        archive.setFault(QStringLiteral("/b"),
                         Fault{FaultKind(fault), 200, 0, qint64(1) << 30, {}});
        NetworkHttpClient client;
        const HttpClient::Result result = get(client, QStringLiteral("/b"));
        QCOMPARE(result.status, 200);
        QCOMPARE(result.completed, completed);
        if (completed)
            QCOMPARE(body, QByteArray(300 * 1024, 'b'));
    }

    // The silence limit alone lets a trickle hold a request for as long as it lasts.
    void limitsEndATrickle_data()
    {
        QTest::addColumn<qint64>("deadlineMs");
        QTest::addColumn<qint64>("windowMs");
        QTest::addColumn<qint64>("floorBytes");
        QTest::addColumn<qint64>("stepBytes"); // every 10 ms, of 3000 bytes
        QTest::addColumn<bool>("completed");
        QTest::newRow("past the deadline")
            << qint64(200) << qint64(0) << qint64(0) << qint64(1) << false;
        QTest::newRow("below the floor")
            << qint64(0) << qint64(200) << qint64(64 * 1024) << qint64(1) << false;
        QTest::newRow("above the floor")
            << qint64(0) << qint64(300) << qint64(200) << qint64(100) << true;
        QTest::newRow("within the deadline")
            << qint64(20000) << qint64(0) << qint64(0) << qint64(100) << true;
    }
    void limitsEndATrickle()
    {
        QFETCH(qint64, deadlineMs);
        QFETCH(qint64, windowMs);
        QFETCH(qint64, floorBytes);
        QFETCH(qint64, stepBytes);
        QFETCH(bool, completed);
        const QByteArray whole(3000, 't');
        archive.setResource(QStringLiteral("/trickle"), whole);
        archive.setFault(QStringLiteral("/trickle"),
                         Fault{FaultKind::Trickle, 200, 10, 0, {}, stepBytes});
        const int trickled = archive.finishedTrickles();
        HttpClient::Limits limits;
        limits.deadline = std::chrono::milliseconds(deadlineMs);
        limits.progressWindow = std::chrono::milliseconds(windowMs);
        limits.progressBytes = floorBytes;

        NetworkHttpClient client;
        body.clear();
        const HttpClient::Result result =
            client.get(requestFor(archive.origin() + QStringLiteral("/trickle"), 1000), limits,
                       [this](QByteArrayView chunk) {
                           body.append(chunk);
                           return true;
                       });

        QCOMPARE(result.completed, completed);
        QCOMPARE(result.status, 200);
        // Given up while the server was still sending, not when it had finished.
        QCOMPARE(archive.finishedTrickles() - trickled, completed ? 1 : 0);
        QCOMPARE(body, completed ? whole : whole.left(body.size()));
    }

    // An error answer the sink refuses was once aborted after Qt had already failed it, which
    // printed "QNetworkReplyImplPrivate::error: Internal problem, this method must only be
    // called once." now and then; cleanup() fails on any such warning.
    void refusingAnErrorAnswerIsQuiet()
    {
        archive.setFault(QStringLiteral("/404"), Fault{FaultKind::Status, 404, 0, 0, {}});
        archive.setFault(QStringLiteral("/500"), Fault{FaultKind::Status, 500, 0, 0, {}});
        NetworkHttpClient client;
        for (int round = 0; round < 100; ++round) {
            for (const char *path : {"/404", "/500"}) {
                const HttpClient::Result result =
                    client.get(requestFor(archive.origin() + QLatin1String(path)),
                               [](QByteArrayView) { return false; });
                QVERIFY(!result.completed);
            }
        }
    }

    void aSinkCanStopABodyWithoutEnd()
    {
        archive.setFault(QStringLiteral("/a"), Fault{FaultKind::EndlessBody, 200, 0, 0, "x"});
        NetworkHttpClient client;
        qint64 seen = 0;
        const HttpClient::Result result = client.get(
            requestFor(archive.origin() + QStringLiteral("/a")), [&](QByteArrayView chunk) {
                seen += chunk.size();
                return seen < (1 << 20);
            });
        QVERIFY(!result.completed);
        QVERIFY(seen >= (1 << 20));
    }

    void sendsNothingForAnInvalidUrl()
    {
        NetworkHttpClient client;
        QVERIFY(!client.get(QNetworkRequest(), [](QByteArrayView) { return true; }).completed);
        QVERIFY(archive.requests().isEmpty());
    }

    void followsRedirectsToTheEnd()
    {
        archive.setRedirect(QStringLiteral("/old"), archive.origin() + QStringLiteral("/a"));
        NetworkHttpClient client;
        const HttpClient::Result result = get(client, QStringLiteral("/old"));
        QVERIFY(result.completed);
        QCOMPARE(result.status, 200);
        QCOMPARE(body, QByteArray("first"));
    }

    // The downloads of a pass run on a worker thread and share one kept-alive connection,
    // which goes when the thread ends.
    void keepsTheConnectionOnAWorkerThread()
    {
        NetworkHttpClient client;
        QList<HttpClient::Result> results;
        QThread *worker = QThread::create([&] {
            for (const char *path : {"/a", "/b", "/a"}) {
                results.append(client.get(requestFor(archive.origin() + QLatin1String(path)),
                                          [](QByteArrayView) { return true; }));
            }
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 10000);
        delete worker;

        QCOMPARE(results.size(), 3);
        for (const HttpClient::Result &result : std::as_const(results))
            QVERIFY(result.completed);
        QCOMPARE(archive.requests().size(), 3);
        for (const FakeArchive::Request &request : archive.requests())
            QCOMPARE(request.connection, archive.requests().first().connection);
        // The client lives on, but a worker that has ended keeps no connection open.
        QTRY_COMPARE(archive.openConnections(), 0);
    }

    // Quitting the application ends the worker's loops; a transfer cut off so is not complete,
    // even when the status line and part of the body had already come.
    void aTransferEndedByQuittingIsIncomplete()
    {
        archive.setFault(QStringLiteral("/b"),
                         {FakeArchive::FaultKind::EndlessBody, 200, 0, 0, "\xff\xd8\xff"});
        NetworkHttpClient client;
        std::optional<HttpClient::Result> result;
        std::atomic<qint64> received = 0;
        QThread worker;
        QObject context;
        context.moveToThread(&worker);
        worker.start();
        QMetaObject::invokeMethod(&context, [&] {
            result = client.get(requestFor(archive.origin() + QStringLiteral("/b"), 5000),
                                [&](QByteArrayView chunk) {
                                    received += chunk.size();
                                    return true;
                                });
        });
        QTRY_VERIFY_WITH_TIMEOUT(received > 0, 5000);
        worker.quit();
        QTRY_VERIFY_WITH_TIMEOUT(worker.isFinished(), 5000);
        QVERIFY(result);
        QCOMPARE(result->status, 200);
        QVERIFY(!result->completed);
    }
};

LUMIVALE_TEST_MAIN(NetworkHttpClientTest)
#include "tst_networkhttpclient.moc"
