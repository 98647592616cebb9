// The blocking HTTP client against the loopback archive.
#include "FakeArchive.h"
#include "NetworkHttpClient.h"
#include "TestMain.h"

#include <QThread>

#include <atomic>
#include <optional>

using Fault = FakeArchive::Fault;
using FaultKind = FakeArchive::FaultKind;

namespace {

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
        QVERIFY(archive.listen());
        archive.setResource(QStringLiteral("/a"), "first");
        archive.setResource(QStringLiteral("/b"), QByteArray(300 * 1024, 'b'));
    }
    void init()
    {
        archive.clearFaults();
        archive.clearRequests();
    }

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
