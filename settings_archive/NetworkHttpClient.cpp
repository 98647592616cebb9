#include "NetworkHttpClient.h"

#include "Logging.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QThread>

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

HttpClient::Result NetworkHttpClient::get(const QNetworkRequest &request, const BodySink &sink)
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

    bool stopped = false;
    auto drain = [&] {
        while (!stopped && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(readBufferBytes);
            if (!sink(chunk)) {
                stopped = true;
                reply->abort();
            }
        }
    };

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    drain();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // A loop ended from outside (the thread is quitting) leaves the reply unfinished.
    result.completed = !stopped && reply->isFinished() && result.status != 0 &&
                       (error == QNetworkReply::NoError || isStatusError(error));
    qCDebug(lcHttp) << "GET" << url << "status" << result.status << "error" << error
                    << (result.completed ? "completed" : "incomplete");
    return result;
}
