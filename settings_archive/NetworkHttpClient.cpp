#include "NetworkHttpClient.h"

#include "Logging.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Bounds what Qt buffers ahead of the sink, so a large body never sits in memory.
constexpr qint64 readBufferBytes = 256 * 1024;

// Errors that come with a complete HTTP answer carrying an error status, as opposed to
// transfers that broke off.
bool isStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError);
}

// Whether the body that came is as long as the answer said. A decoded body (gzip) has
// another length than the one announced, which Qt checks itself.
bool hasAnnouncedLength(const QNetworkReply &reply, qint64 received)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!length.isValid() || !(encoding.isEmpty() || encoding == "identity"))
        return true;
    return length.toLongLong() == received;
}

} // namespace

NetworkHttpClient::NetworkHttpClient()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

NetworkHttpClient::~NetworkHttpClient()
{
    // An access manager made on another thread is deleted by that thread's event loop.
    if (manager && managerThread != QThread::currentThread())
        manager->deleteLater();
    else
        delete manager.data();
}

QNetworkAccessManager *NetworkHttpClient::accessManager()
{
    if (!manager || managerThread != QThread::currentThread()) {
        if (manager)
            manager->deleteLater();
        manager = new QNetworkAccessManager;
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        managerThread = QThread::currentThread();
        // It goes with its thread (on that thread, as the thread ends): a worker that stops
        // when idle leaves no connection and no HTTP thread behind.
        QObject *made = manager;
        QObject::connect(
            managerThread, &QThread::finished, made, [made] { delete made; }, Qt::DirectConnection);
    }
    return manager;
}

HttpClient::Result NetworkHttpClient::get(const QNetworkRequest &request, const Limits &limits,
                                          const BodySink &sink)
{
    Result result;
    const QUrl url = request.url();
    if (!url.isValid() || url.isEmpty()) {
        qCDebug(lcHttp) << "not sent, invalid URL" << url;
        return result;
    }

    QNetworkRequest req(request);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);

    std::unique_ptr<QNetworkReply> reply(accessManager()->get(req));
    reply->setReadBufferSize(readBufferBytes);

    QEventLoop loop;
    // A transfer ended early is left to the reply's deletion, which drops it quietly:
    // abort() on a reply that has already failed (an error status) makes Qt warn.
    bool stopped = false;
    const auto stop = [&](const char *why) {
        qCDebug(lcHttp) << "GET" << url << "stopped:" << why;
        stopped = true;
        loop.quit();
    };
    qint64 received = 0;
    const auto drain = [&] {
        while (!stopped && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(readBufferBytes);
            received += chunk.size();
            if (!sink(chunk))
                stop("refused by the sink");
        }
    };

    // Precise: a coarse timer may fire 5 % early.
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    if (limits.deadline.count() > 0) {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { stop("deadline"); });
        deadline.start(limits.deadline);
    }
    QTimer progress;
    progress.setTimerType(Qt::PreciseTimer);
    qint64 receivedBefore = 0;
    if (limits.progressWindow.count() > 0) {
        QObject::connect(&progress, &QTimer::timeout, &loop, [&] {
            drain();
            if (!stopped && received - receivedBefore < limits.progressBytes)
                stop("too slow");
            receivedBefore = received;
        });
        progress.start(limits.progressWindow);
    }

    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    drain();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // A loop ended from outside (the thread is quitting) leaves the reply unfinished. Qt
    // reports a body it could not decode (a damaged gzip stream) as UnknownContentError, as it
    // does an unknown 4xx status: with a success status it is a broken transfer.
    result.completed =
        !stopped && reply->isFinished() && result.status != 0 &&
        (error == QNetworkReply::NoError || (isStatusError(error) && result.status >= 400)) &&
        hasAnnouncedLength(*reply, received);
    qCDebug(lcHttp) << "GET" << url << "status" << result.status << "error" << error << "received"
                    << received << (result.completed ? "completed" : "incomplete");
    return result;
}
