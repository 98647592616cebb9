#pragma once

#include <QByteArrayView>
#include <QNetworkRequest>

#include <chrono>
#include <functional>

// A blocking HTTP GET: the call returns once the transfer has ended, one way or another.
// Implementations run the transfer on the calling thread and may be used from a worker thread.
class HttpClient
{
public:
    struct Result
    {
        // The whole body arrived: no transport or decoding error, the announced length, no
        // time-out, not stopped by the sink or a limit. An answer with an error status (4xx,
        // 5xx) still counts as completed.
        bool completed = false;
        // Status of the final response after redirects; 0 when no response arrived.
        int status = 0;
    };

    // Bounds on a transfer beyond the request's transfer time-out, which only limits silence:
    // a trickle of bytes would otherwise hold a request for ever. Zero turns a bound off.
    struct Limits
    {
        // The whole transfer, from the request on, ends within this.
        std::chrono::milliseconds deadline{0};
        // At least `progressBytes` of body arrive in every `progressWindow`, counted from the
        // request on.
        std::chrono::milliseconds progressWindow{0};
        qint64 progressBytes = 0;
    };

    // Receives the body chunk by chunk as it arrives; returning false stops the transfer.
    using BodySink = std::function<bool(QByteArrayView chunk)>;

    HttpClient() = default;
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;
    virtual ~HttpClient() = default;

    // Sends a GET for the request's URL, with its transfer time-out (idle time allowed between
    // two pieces of data) and `limits`. An invalid or empty URL fails at once with nothing
    // sent. A transfer stopped early ends quietly: no warning, the connection is dropped.
    virtual Result get(const QNetworkRequest &request, const Limits &limits,
                       const BodySink &sink) = 0;
    Result get(const QNetworkRequest &request, const BodySink &sink)
    {
        return get(request, Limits{}, sink);
    }
};
