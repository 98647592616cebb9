#include "FakeArchive.h"

#include <QBuffer>
#include <QDate>
#include <QHostAddress>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>

#include <zlib.h>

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
    case 206:
        return "Partial Content";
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

// A whole JPEG of `total` bytes, made as it is sent like the noise above: the start of an
// image, application segments of noise, then `tail` (a small JPEG without its start marker).
// APP15 is a segment decoders skip; comments and APP1 (Exif) they would keep in memory.
void generatePicture(QByteArray &out, qint64 offset, qint64 count, qint64 total,
                     const QByteArray &tail)
{
    constexpr qint64 segment = 65537; // FF EF, a length of 65535, 65533 bytes of noise
    const qint64 tailStart = total - tail.size();
    qint64 full = (tailStart - 2) / segment;
    qint64 rest = (tailStart - 2) % segment;
    if (rest > 0 && rest < 4) {
        // No segment is shorter than its four header bytes: the last two share what is left.
        --full;
        rest += segment;
    }
    const qint64 fullEnd = 2 + full * segment;
    out.resize(count);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = offset + i;
        if (at < 2) {
            out[i] = at == 0 ? '\xFF' : '\xD8';
            continue;
        }
        if (at >= tailStart) {
            out[i] = tail[at - tailStart];
            continue;
        }
        qint64 start = fullEnd;
        qint64 length = rest;
        if (at < fullEnd) {
            start = 2 + (at - 2) / segment * segment;
            length = segment;
        } else if (rest > segment) {
            const qint64 first = rest / 2;
            start = at < fullEnd + first ? fullEnd : fullEnd + first;
            length = at < fullEnd + first ? first : rest - first;
        }
        const qint64 within = at - start;
        if (within < 4) {
            const char header[] = {'\xFF', '\xEF', char((length - 2) >> 8), char(length - 2)};
            out[i] = header[within];
        } else {
            quint64 x = quint64(at) * 0x9E3779B97F4A7C15ull;
            x ^= x >> 29;
            out[i] = char(x & 0xff);
        }
    }
}

const QByteArray jpegSignature("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);

// The bytes as a gzip member (header, deflate stream, CRC-32 and length).
QByteArray gzip(const QByteArray &bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

void putBigEndian(QByteArray &bytes, qsizetype at, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char(value >> (8 * (width - 1 - i)));
}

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
    QByteArray generatedTail;
    // A body sent a few bytes at a time (Trickle).
    QByteArray trickleBody;
    qint64 trickleSent = 0;
    qint64 trickleStep = 1;
    QTimer *trickleTimer = nullptr;
    // The log entry of the request being answered, until its answer has gone out (-1: none).
    qsizetype answering = -1;

    ~Connection() { delete trickleTimer; }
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

void FakeArchive::setGeneratedPicture(const QString &path, qint64 size)
{
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray picture;
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const QByteArray tail = picture.sliced(2);
    resources.insert(path, {{}, "image/jpeg", qMax(size, tail.size() + 6), tail});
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

void FakeArchive::holdAfter(qsizetype count)
{
    answersBeforeHold = count;
}

void FakeArchive::release()
{
    answersBeforeHold = -1;
    const QList<Held> waiting = std::exchange(held, {});
    for (const Held &request : waiting) {
        if (Connection *alive = find(request.socket))
            answer(alive, request.logIndex, request.keepAlive);
    }
}

void FakeArchive::clearRequests()
{
    log.clear();
    held.clear();
    for (Connection *connection : std::as_const(connections))
        connection->answering = -1;
}

qint64 FakeArchive::clockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FakeArchive::noteAnswered(Connection *connection)
{
    if (connection->answering < 0 || connection->busy ||
        (connection->socket && connection->socket->bytesToWrite() > 0))
        return;
    if (connection->answering < log.size())
        log[connection->answering].answeredNs = clockNs();
    connection->answering = -1;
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
    const QString base = urlbaseFor(day);
    return "{\"images\":[{\"startdate\":" + jsonString(day.startdate) +
           ",\"fullstartdate\":" + jsonString(day.startdate + QStringLiteral("0800")) +
           ",\"enddate\":" + jsonString(end) + ",\"url\":" + jsonString(day.picturePath) +
           ",\"urlbase\":" + jsonString(base) + ",\"copyright\":" + jsonString(day.copyright) +
           ",\"copyrightlink\":" + jsonString(day.copyrightLink) +
           ",\"title\":" + jsonString(day.title.isEmpty() ? QStringLiteral("Info") : day.title) +
           ",\"quiz\":\"/search?q=quiz\",\"wp\":true,\"hsh\":"
           "\"0f1e2d3c4b5a69788796a5b4c3d2e1f0\",\"drk\":1,\"top\":1,\"bot\":1,\"hs\":[]}],"
           "\"tooltips\":{\"loading\":\"Loading...\",\"previous\":\"Previous image\","
           "\"next\":\"Next image\",\"walle\":\"This image is not available to download as "
           "wallpaper.\",\"walls\":\"Download this image. Use of this image is restricted to "
           "wallpaper only.\"}}";
}

QByteArray FakeArchive::pictureBomb(const char *format, QSize claimed)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    if (qstrcmp(format, "PNG") == 0) {
        // IHDR comes first: width at 16, height at 20, its CRC (over type and data) at 29.
        putBigEndian(bytes, 16, quint32(claimed.width()), 4);
        putBigEndian(bytes, 20, quint32(claimed.height()), 4);
        putBigEndian(bytes, 29,
                     quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData() + 12), 17)),
                     4);
    } else {
        // The baseline frame header: FF C0, length, precision, height, width.
        const qsizetype frame = bytes.indexOf("\xFF\xC0");
        putBigEndian(bytes, frame + 5, quint32(claimed.height()), 2);
        putBigEndian(bytes, frame + 7, quint32(claimed.width()), 2);
    }
    return bytes;
}

QString FakeArchive::urlbaseFor(const Day &day)
{
    QString base = day.picturePath;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > base.lastIndexOf(QLatin1Char('/')))
        base.truncate(dot);
    if (base.endsWith(u"_1920x1080"))
        base.chop(10);
    return base;
}

QString FakeArchive::largePicturePathFor(const Day &day)
{
    return urlbaseFor(day) + QStringLiteral("_UHD.jpg");
}

void FakeArchive::setPictureVariants(const Day &day, const QByteArray &standard,
                                     const QByteArray &large)
{
    setResource(day.picturePath, standard);
    if (large.isEmpty())
        resources.remove(largePicturePathFor(day));
    else
        setResource(largePicturePathFor(day), large);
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
        connect(socket, &QTcpSocket::bytesWritten, this, [this, connection] {
            pump(connection);
            noteAnswered(connection);
        });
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
    request.receivedNs = clockNs();
    log.append(request);

    bool keepAlive = requestLine.value(2) == "HTTP/1.1";
    for (const QByteArray &line : lines.mid(1)) {
        const QByteArray header = line.trimmed().toLower();
        if (header.startsWith("connection:"))
            keepAlive = !header.contains("close");
    }

    connection->busy = true;
    if (answersBeforeHold == 0) {
        held.append({connection->socket, log.size() - 1, keepAlive});
        return;
    }
    if (answersBeforeHold > 0)
        --answersBeforeHold;
    answer(connection, log.size() - 1, keepAlive);
}

void FakeArchive::answer(Connection *connection, qsizetype logIndex, bool keepAlive)
{
    // An answer still going out when the next request is taken up (pipelining) counts as gone.
    if (connection->answering >= 0 && connection->answering < log.size())
        log[connection->answering].answeredNs = clockNs();
    connection->answering = logIndex;
    const Request request = log.value(logIndex);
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
        case FaultKind::GzipDamaged:
        case FaultKind::GzipBadChecksum:
        case FaultKind::GzipCut:
        case FaultKind::CloseDelimitedCut:
        case FaultKind::PartialContent:
        case FaultKind::Trickle:
            response.shaping = fault;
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
        response.generatedTail = resource->generatedTail;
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
    if (response.shaping) {
        sendShaped(connection, response, head.left(head.indexOf("\r\n") + 2));
        return;
    }
    head += connection->keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    head += "\r\n";
    socket->write(head);

    if (endless || generated) {
        connection->generatedSent = 0;
        connection->generatedTotal = endless ? endlessLimit : length;
        connection->generatedPrefix = endless ? response.body : jpegSignature;
        connection->generatedTail = response.generatedTail;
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
        if (connection->generatedTail.isEmpty())
            generate(chunk, connection->generatedSent, count, connection->generatedPrefix);
        else
            generatePicture(chunk, connection->generatedSent, count, connection->generatedTotal,
                            connection->generatedTail);
        socket->write(chunk);
        connection->generatedSent += count;
    }
    if (connection->generatedSent >= connection->generatedTotal) {
        connection->generatedTotal = -1;
        finishResponse(connection);
    }
}

// `statusLine` is the answer's first line; the headers are made here to fit the fault.
void FakeArchive::sendShaped(Connection *connection, const Response &response,
                             QByteArray statusLine)
{
    QTcpSocket *socket = connection->socket;
    const Fault &fault = *response.shaping;
    QByteArray headers = "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.headers)
        headers += name + ": " + value + "\r\n";
    const auto sendWhole = [&](const QByteArray &body) {
        socket->write(statusLine + headers + "Content-Length: " + QByteArray::number(body.size()) +
                      (connection->keepAlive ? "\r\nConnection: keep-alive\r\n\r\n"
                                             : "\r\nConnection: close\r\n\r\n") +
                      body);
        finishResponse(connection);
    };

    switch (fault.kind) {
    case FaultKind::GzipDamaged:
    case FaultKind::GzipBadChecksum:
    case FaultKind::GzipCut: {
        QByteArray body = gzip(response.body);
        if (fault.kind == FaultKind::GzipDamaged) {
            // The stream itself, well clear of the 10-byte header and the 8-byte trailer.
            for (qsizetype at = 10 + (body.size() - 18) / 2, end = qMin(at + 16, body.size() - 8);
                 at < end; ++at)
                body[at] = char(~body[at]);
        } else if (fault.kind == FaultKind::GzipBadChecksum) {
            body[body.size() - 8] = char(~body[body.size() - 8]);
        } else {
            body.truncate(fault.cutAfter > 0 ? qMin(fault.cutAfter, body.size()) : body.size() / 2);
        }
        headers += "Content-Encoding: gzip\r\n";
        sendWhole(body);
        return;
    }
    case FaultKind::PartialContent: {
        const qint64 part = qMin(fault.cutAfter, qint64(response.body.size()));
        statusLine = "HTTP/1.1 206 " + reason(206) + "\r\n";
        headers += "Content-Range: bytes 0-" + QByteArray::number(part - 1) + '/' +
                   QByteArray::number(response.body.size()) + "\r\n";
        sendWhole(response.body.left(part));
        return;
    }
    case FaultKind::CloseDelimitedCut:
        // An HTTP/1.0 answer ends where the connection does; nothing tells it was cut.
        statusLine.replace(0, 8, "HTTP/1.0");
        connection->keepAlive = false;
        socket->write(statusLine + headers + "Connection: close\r\n\r\n" +
                      response.body.left(fault.cutAfter));
        socket->disconnectFromHost();
        return;
    case FaultKind::Trickle:
        socket->write(statusLine + headers + "Content-Length: " +
                      QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n");
        connection->keepAlive = false;
        connection->trickleBody = response.body;
        connection->trickleSent = 0;
        connection->trickleStep = qMax<qint64>(1, fault.stepBytes);
        delete connection->trickleTimer;
        connection->trickleTimer = new QTimer;
        connection->trickleTimer->setInterval(fault.delayMs);
        connect(connection->trickleTimer, &QTimer::timeout, this,
                [this, connection] { trickle(connection); });
        connection->trickleTimer->start();
        return;
    default:
        sendWhole(response.body);
        return;
    }
}

void FakeArchive::trickle(Connection *connection)
{
    if (!connection->socket)
        return;
    const QByteArray step =
        connection->trickleBody.mid(connection->trickleSent, connection->trickleStep);
    connection->socket->write(step);
    connection->trickleSent += step.size();
    if (connection->trickleSent < connection->trickleBody.size())
        return;
    connection->trickleTimer->stop();
    ++tricklesFinished;
    finishResponse(connection);
}

void FakeArchive::finishResponse(Connection *connection)
{
    connection->busy = false;
    noteAnswered(connection);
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
