#pragma once

#include "HttpClient.h"

#include <QPointer>

class QNetworkAccessManager;
class QThread;

// HttpClient over QNetworkAccessManager. One access manager per calling thread is kept and
// reused until that thread ends, so consecutive requests to one host share a kept-alive
// connection. Redirects are
// followed only when they are no less safe (http -> https yes, https -> http no); TLS peers
// are verified; the system proxy configuration applies.
class NetworkHttpClient final : public HttpClient
{
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;

    using HttpClient::get;
    Result get(const QNetworkRequest &request, const Limits &limits, const BodySink &sink) override;

private:
    QNetworkAccessManager *accessManager();

    QPointer<QNetworkAccessManager> manager;
    QThread *managerThread = nullptr;
};
