#include "FakeArchive.h"

#include <QDate>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// What is kept in flight for bodies made as they are sent.
constexpr qint64 sendWindow = 1 << 20;
// An endless body still ends somewhere, so no run can loop for ever.
constexpr qint64 endlessLimit = qint64(16) << 30;
constexpr qint64 maxHeaderBytes = 64 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray errorPage(int status)
{
    return "<!DOCTYPE html><html><head><title>" + QByteArray::number(status) + ' ' +
           reason(status) + "</title></head><body><h1>" + reason(status) +
           "</h1><p>The archive could not answer.</p></body></html>\n";
}

QByteArray jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Noise that starts like a JPEG file; the same bytes for the same offset.
void generate(QByteArray &out, qint64 offset, qint64 count, const QByteArray &prefix)
{
    out.resize(count);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = offset + i;
        if (at < prefix.size()) {
            out[i] = prefix[at];
        } else {
            quint64 x = quint64(at) * 0x9E3779B97F4A7C15ull;
            x ^= x >> 29;
            out[i] = char(x & 0xff);
        }
    }
}

const QByteArray jpegSignature("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);

} // namespace

struct FakeArchive::Connection
{
    QPointer<QTcpSocket> socket;
    int id = 0;
    QByteArray input;
    bool busy = false;
    bool keepAlive = true;
    // A body made as it is sent: bytes sent so far and in all (-1: no such body).
    qint64 generatedSent = 0;
    qint64 generatedTotal = -1;
    QByteArray generatedPrefix;
};

FakeArchive::FakeArchive(QObject *parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, &FakeArchive::onNewConnection);
}

FakeArchive::~FakeArchive()
{
    for (Connection *connection : std::as_const(connections)) {
        if (connection->socket) {
            connection->socket->disconnect(this);
            connection->socket->abort();
        }
        delete connection;
    }
}

bool FakeArchive::listen(quint16 port)
{
    return server.listen(QHostAddress::LocalHost, port);
}

QString FakeArchive::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

void FakeArchive::setAnswer(qsizetype index, const QString &region, const QByteArray &body)
{
    answers.insert(QString::number(index) + QLatin1Char('|') + region, body);
}

void FakeArchive::setDays(const QList<Day> &list)
{
    days = list;
}

void FakeArchive::setResource(const QString &path, const QByteArray &body,
                              const QByteArray &contentType)
{
    resources.insert(path, {body, contentType, -1});
}

void FakeArchive::setGeneratedResource(const QString &path, qint64 size)
{
    resources.insert(path, {{}, "image/jpeg", size});
}

void FakeArchive::setRedirect(const QString &path, const QString &location)
{
    redirects.insert(path, location);
}

void FakeArchive::setFault(const QString &pathOrTarget, const Fault &fault)
{
    faults.insert(pathOrTarget, fault);
}

void FakeArchive::clearFaults()
{
    faults.clear();
}

QList<FakeArchive::Request> FakeArchive::requestsFor(const QString &path) const
{
    QList<Request> matching;
    for (const Request &request : log) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

QByteArray FakeArchive::answerFor(const Day &day)
{
    const QDate start = QDate::fromString(day.startdate, u"yyyyMMdd");
    const QString end = start.isValid() ? start.addDays(1).toString(u"yyyyMMdd") : day.startdate;
    const QString base = day.picturePath.section(QLatin1Char('.'), 0, 0);
    return "{\"images\":[{\"startdate\":" + jsonString(day.startdate) +
           ",\"fullstartdate\":" + jsonString(day.startdate + QStringLiteral("0800")) +
           ",\"enddate\":" + jsonString(end) + ",\"url\":" + jsonString(day.picturePath) +
           ",\"urlbase\":" + jsonString(base) + ",\"copyright\":" + jsonString(day.copyright) +
           ",\"copyrightlink\":" + jsonString(day.copyrightLink) +
           ",\"title\":\"Info\",\"quiz\":\"/search?q=quiz\",\"wp\":true,\"hsh\":"
           "\"0f1e2d3c4b5a69788796a5b4c3d2e1f0\",\"drk\":1,\"top\":1,\"bot\":1,\"hs\":[]}],"
           "\"tooltips\":{\"loading\":\"Loading...\",\"previous\":\"Previous image\","
           "\"next\":\"Next image\",\"walle\":\"This image is not available to download as "
           "wallpaper.\",\"walls\":\"Download this image. Use of this image is restricted to "
           "wallpaper only.\"}}";
}

void FakeArchive::onNewConnection()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        // Headers and body go out as written, without waiting for the peer's ACK (Nagle).
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto *connection = new Connection;
        connection->socket = socket;
        connection->id = ++connectionsSeen;
        connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, connection] { onReadyRead(connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, connection] { pump(connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] { drop(connection); });
    }
}

void FakeArchive::onReadyRead(Connection *connection)
{
    connection->input += connection->socket->readAll();
    if (connection->input.size() > maxHeaderBytes && !connection->input.contains("\r\n\r\n")) {
        connection->socket->abort();
        return;
    }
    handleNext(connection);
}

void FakeArchive::handleNext(Connection *connection)
{
    if (connection->busy || !connection->socket)
        return;
    const qsizetype end = connection->input.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = connection->input.left(end);
    connection->input.remove(0, end + 4);

    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    request.connection = connection->id;
    const QUrl url(QStringLiteral("http://archive") + QString::fromLatin1(request.target));
    request.path = url.path();
    request.query = QUrlQuery(url);
    log.append(request);

    bool keepAlive = requestLine.value(2) == "HTTP/1.1";
    for (const QByteArray &line : lines.mid(1)) {
        const QByteArray header = line.trimmed().toLower();
        if (header.startsWith("connection:"))
            keepAlive = !header.contains("close");
    }

    connection->busy = true;
    const Response response = respond(request);
    const std::optional<Fault> fault = faultFor(request);
    if (fault && fault->kind == FaultKind::DelayHeaders) {
        QTimer::singleShot(fault->delayMs, this,
                           [this, socket = connection->socket, response, keepAlive] {
                               if (Connection *alive = find(socket))
                                   send(alive, response, keepAlive);
                           });
        return;
    }
    send(connection, response, keepAlive);
}

std::optional<FakeArchive::Fault> FakeArchive::faultFor(const Request &request) const
{
    const QString target = QString::fromLatin1(request.target);
    if (faults.contains(target))
        return faults.value(target);
    if (faults.contains(request.path))
        return faults.value(request.path);
    return std::nullopt;
}

FakeArchive::Response FakeArchive::respond(const Request &request)
{
    Response response;
    const std::optional<Fault> fault = faultFor(request);
    if (fault) {
        switch (fault->kind) {
        case FaultKind::Status:
            response.status = fault->status;
            response.contentType = "text/html; charset=utf-8";
            response.body = fault->body.isEmpty() ? errorPage(fault->status) : fault->body;
            return response;
        case FaultKind::CloseConnection:
            response.closeWithoutAnswer = true;
            return response;
        case FaultKind::WrongContentType:
            response.contentType = "text/html; charset=utf-8";
            response.body = fault->body.isEmpty() ? errorPage(200) : fault->body;
            return response;
        case FaultKind::EndlessBody:
            response.contentType = "image/jpeg";
            response.body = fault->body;
            response.generatedSize = -2;
            return response;
        case FaultKind::CutBody:
            response.cutAfter = fault->cutAfter;
            break;
        case FaultKind::DelayHeaders:
            break;
        }
    }

    if (request.method != "GET") {
        response.status = 400;
        response.contentType = "text/html";
        response.body = errorPage(400);
        return response;
    }

    if (request.path == u"/HpImageArchive.aspx") {
        const QString index = request.query.queryItemValue(QStringLiteral("idx"));
        const QString region =
            request.query.queryItemValue(QStringLiteral("cc"), QUrl::FullyDecoded);
        const QString key = index + QLatin1Char('|') + region;
        response.contentType = "application/json; charset=utf-8";
        if (answers.contains(key)) {
            response.body = answers.value(key);
        } else if (!days.isEmpty()) {
            const qsizetype day = std::clamp<qsizetype>(index.toLongLong(), 0, days.size() - 1);
            response.body = answerFor(days.at(day));
        } else {
            response.status = 404;
            response.contentType = "text/html";
            response.body = errorPage(404);
        }
        return response;
    }

    const QString target = QString::fromLatin1(request.target);
    if (redirects.contains(target) || redirects.contains(request.path)) {
        response.status = 302;
        response.headers.append(
            {"Location", redirects.value(target, redirects.value(request.path)).toUtf8()});
        response.contentType = "text/html";
        return response;
    }
    const auto resource = resources.contains(target) ? resources.constFind(target)
                                                     : resources.constFind(request.path);
    if (resource != resources.constEnd()) {
        response.contentType = resource->contentType;
        response.body = resource->body;
        response.generatedSize = resource->generatedSize;
        return response;
    }
    response.status = 404;
    response.contentType = "text/html";
    response.body = errorPage(404);
    return response;
}

void FakeArchive::send(Connection *connection, const Response &response, bool keepAlive)
{
    QTcpSocket *socket = connection->socket;
    if (!socket)
        return;
    if (response.closeWithoutAnswer) {
        socket->abort();
        return;
    }

    const bool endless = response.generatedSize == -2;
    const bool generated = response.generatedSize >= 0;
    connection->keepAlive = keepAlive && !endless && response.cutAfter < 0;
    const qint64 length = generated ? response.generatedSize : response.body.size();

    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (!endless)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += connection->keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    head += "\r\n";
    socket->write(head);

    if (endless || generated) {
        connection->generatedSent = 0;
        connection->generatedTotal = endless ? endlessLimit : length;
        connection->generatedPrefix = endless ? response.body : jpegSignature;
        pump(connection);
        return;
    }
    if (response.cutAfter >= 0) {
        socket->write(response.body.left(response.cutAfter));
        socket->disconnectFromHost();
        return;
    }
    socket->write(response.body);
    finishResponse(connection);
}

void FakeArchive::pump(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    if (!socket || connection->generatedTotal < 0)
        return;
    QByteArray chunk;
    while (socket->bytesToWrite() < sendWindow &&
           connection->generatedSent < connection->generatedTotal) {
        const qint64 count =
            std::min<qint64>(64 * 1024, connection->generatedTotal - connection->generatedSent);
        generate(chunk, connection->generatedSent, count, connection->generatedPrefix);
        socket->write(chunk);
        connection->generatedSent += count;
    }
    if (connection->generatedSent >= connection->generatedTotal) {
        connection->generatedTotal = -1;
        finishResponse(connection);
    }
}

void FakeArchive::finishResponse(Connection *connection)
{
    connection->busy = false;
    if (!connection->keepAlive) {
        connection->socket->disconnectFromHost();
        return;
    }
    if (!connection->input.isEmpty())
        QTimer::singleShot(0, this, [this, socket = connection->socket] {
            if (Connection *alive = find(socket))
                handleNext(alive);
        });
}

FakeArchive::Connection *FakeArchive::find(const QTcpSocket *socket) const
{
    for (Connection *connection : connections) {
        if (socket && connection->socket == socket)
            return connection;
    }
    return nullptr;
}

void FakeArchive::drop(Connection *connection)
{
    connections.removeOne(connection);
    if (connection->socket)
        connection->socket->deleteLater();
    delete connection;
}
