#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>
#include <optional>

class QTcpSocket;

// A real HTTP/1.1 server on 127.0.0.1 that stands in for the picture archive: it answers
// /HpImageArchive.aspx queries from fixture answers, serves pictures, keeps connections alive,
// logs every request and plays scripted faults.
class FakeArchive : public QObject
{
    Q_OBJECT

public:
    enum class FaultKind {
        Status,           // the status given, with an HTML error page
        DelayHeaders,     // wait before sending anything, then answer normally
        CutBody,          // announce the whole body, send part of it, close the connection
        CloseConnection,  // close the connection without answering
        WrongContentType, // 200 with an HTML page as text/html in place of the resource
        EndlessBody,      // 200 with a body that never ends (begins with `body`)
        // The resource's own body, sent broken in ways the transfer alone may not show:
        GzipDamaged,       // gzip-encoded, with bytes in the middle of the stream overwritten
        GzipBadChecksum,   // gzip-encoded, whole, with a wrong CRC in the trailer
        GzipCut,           // gzip-encoded, the stream cut at `cutAfter` bytes (half when 0),
                           // with a Content-Length that matches what is sent
        CloseDelimitedCut, // HTTP/1.0 without Content-Length, `cutAfter` bytes, then closed
        PartialContent,    // 206 with the first `cutAfter` bytes and their Content-Range
        Trickle,           // the whole length announced, then `stepBytes` every `delayMs`
    };
    struct Fault
    {
        FaultKind kind = FaultKind::Status;
        int status = 500;
        int delayMs = 0;
        qint64 cutAfter = 0;
        QByteArray body;
        qint64 stepBytes = 1;
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QString path;
        QUrlQuery query;
        int connection = 0; // which TCP connection carried it, counted from 1
        // The archive's own clock (the steady clock, which every process on the machine
        // shares, in ns): when the request had arrived, and when the last byte of its answer
        // had gone to the connection (0 while it has not, or when none went).
        qint64 receivedNs = 0;
        qint64 answeredNs = 0;
    };

    // A day the archive knows, for answers made from days.
    struct Day
    {
        QString startdate; // "yyyyMMdd"
        QString copyright;
        QString copyrightLink;
        QString picturePath; // where the picture is served, e.g. "/pictures/day0.jpg"
        // The day's headline; empty: the archive's placeholder "Info".
        QString title = {};
    };

    explicit FakeArchive(QObject *parent = nullptr);
    ~FakeArchive() override;

    // Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    QString origin() const;

    // The answer body for one query (index and region as sent in idx and cc).
    void setAnswer(qsizetype index, const QString &region, const QByteArray &body);
    // Answers for queries without an exact answer: day `idx` of the list, clamped to its ends
    // as the real archive does (-1 gives the first, past the end gives the last).
    void setDays(const QList<Day> &days);
    // A resource at a path, e.g. a picture.
    void setResource(const QString &path, const QByteArray &body,
                     const QByteArray &contentType = "image/jpeg");
    // A resource of `size` bytes made as it is sent (a JPEG signature, then noise), so that
    // huge pictures cost the server no memory.
    void setGeneratedResource(const QString &path, qint64 size);
    // The same as a whole JPEG that decodes: segments of noise it skips, then a small picture.
    void setGeneratedPicture(const QString &path, qint64 size);
    // A 302 from one path to a location.
    void setRedirect(const QString &path, const QString &location);
    // A fault for a path ("/HpImageArchive.aspx" covers every query) or an exact target
    // ("/HpImageArchive.aspx?format=js&n=1&idx=0&cc=JP"). The exact target wins.
    void setFault(const QString &pathOrTarget, const Fault &fault);
    void clearFaults();

    // Answers `count` more requests, then holds every later one unanswered (each still
    // logged as it arrives) until release(); a negative count answers all.
    void holdAfter(qsizetype count);
    // Answers the held requests, in order, and holds no more.
    void release();

    const QList<Request> &requests() const { return log; }
    QList<Request> requestsFor(const QString &path) const;
    void clearRequests();
    // Connections a client holds open now.
    qsizetype openConnections() const { return connections.size(); }

    // How many Trickle answers were sent to their end (the others were given up by the client).
    int finishedTrickles() const { return tricklesFinished; }

    // A day's picture in the archive's two sizes: `standard` at the day's picture path (the
    // answer's url) and `large` at its urlbase + "_UHD.jpg". With `large` empty the large one
    // answers 404, as for a day the archive has no large picture of.
    void setPictureVariants(const Day &day, const QByteArray &standard, const QByteArray &large);

    // A compact answer in the archive's shape for one day.
    static QByteArray answerFor(const Day &day);
    // The answer's urlbase for a day: its picture path without the extension and without a
    // trailing "_1920x1080", as the archive names its pictures.
    static QString urlbaseFor(const Day &day);
    // Where the large picture of a day is: its urlbase + "_UHD.jpg".
    static QString largePicturePathFor(const Day &day);
    // A small, well-formed picture ("JPEG" or "PNG") whose header claims `claimed` pixels:
    // a few hundred bytes that a viewer would expand to gigabytes.
    static QByteArray pictureBomb(const char *format, QSize claimed);

private:
    struct Connection;
    struct Response
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        qint64 generatedSize = -1; // >= 0: body made as it is sent; -2: endless
        QByteArray generatedTail;
        qint64 cutAfter = -1;
        bool closeWithoutAnswer = false;
        // A fault that changes how the body above goes out.
        std::optional<Fault> shaping;
    };
    struct Resource
    {
        QByteArray body;
        QByteArray contentType;
        qint64 generatedSize = -1;
        QByteArray generatedTail = {}; // a generated picture ends with this
    };

    // The steady clock in ns.
    static qint64 clockNs();

    void onNewConnection();
    void onReadyRead(Connection *connection);
    void handleNext(Connection *connection);
    void answer(Connection *connection, qsizetype logIndex, bool keepAlive);
    // Notes the time the answer of the connection's request went out, once it all has.
    void noteAnswered(Connection *connection);
    Response respond(const Request &request);
    std::optional<Fault> faultFor(const Request &request) const;
    void send(Connection *connection, const Response &response, bool keepAlive);
    void pump(Connection *connection);
    void sendShaped(Connection *connection, const Response &response, QByteArray head);
    void trickle(Connection *connection);
    void finishResponse(Connection *connection);
    void drop(Connection *connection);
    Connection *find(const QTcpSocket *socket) const;

    QTcpServer server;
    QHash<QString, QByteArray> answers; // key: idx + "|" + cc
    QList<Day> days;
    QHash<QString, Resource> resources;
    QHash<QString, QString> redirects;
    QHash<QString, Fault> faults;
    QList<Request> log;
    QList<Connection *> connections;
    int connectionsSeen = 0;
    int tricklesFinished = 0;
    qsizetype answersBeforeHold = -1;
    struct Held
    {
        QPointer<QTcpSocket> socket;
        qsizetype logIndex;
        bool keepAlive;
    };
    QList<Held> held;
};
