#pragma once

#include <QByteArrayView>
#include <QNetworkRequest>

#include <functional>

// A blocking HTTP GET: the call returns once the transfer has ended, one way or another.
// Implementations run the transfer on the calling thread and may be used from a worker thread.
class HttpClient
{
public:
    struct Result
    {
        // The whole body arrived: no transport error, no time-out, not stopped by the sink.
        // An answer with an error status still counts as completed.
        bool completed = false;
        // Status of the final response after redirects; 0 when no response arrived.
        int status = 0;
    };

    // Receives the body chunk by chunk as it arrives; returning false stops the transfer.
    using BodySink = std::function<bool(QByteArrayView chunk)>;

    HttpClient() = default;
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;
    virtual ~HttpClient() = default;

    // Sends a GET for the request's URL, with its transfer time-out (idle time allowed between
    // two pieces of data). An invalid or empty URL fails at once with nothing sent.
    virtual Result get(const QNetworkRequest &request, const BodySink &sink) = 0;
};
