/*
 * A small HTTP server on the local host that answers one GET per connection and then closes it.
 * Incoming bytes are gathered until the blank line that ends the request head; the request line is
 * then checked and passed to the handler, whose response also says whether to delay, cut short or
 * drop the answer. Each connection object is a child of its socket, so deleting the socket after
 * the disconnect also ends its buffer and timers.
 */
#include "HttpServer.h"

#include "Log.h"

#include <QTcpSocket>
#include <QTimer>

namespace homesim {

// A request head larger than this comes from no client of ours.
constexpr qsizetype MaxHeadBytes = 16 * 1024;
// A connection that has sent no complete head by then is closed, so none lingers.
constexpr int IdleTimeoutMs = 10000;

HttpResponse HttpResponse::text(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = body + '\n';
    return r;
}

static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Unknown";
    }
}

// One accepted socket and the request head gathered from it so far.
class HttpConnection : public QObject
{
public:
    explicit HttpConnection(QTcpSocket *s)
        : QObject(s), socket(s)
    {
        idle.setSingleShot(true);
        idle.start(IdleTimeoutMs);
        // Only the wait for the head is limited: accept() stops this timer once the head has ended
        // or is refused, so a long answer delay is not cut off.
        connect(&idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    }

    void answer(const HttpResponse &r)
    {
        if (r.delayMs > 0)
            QTimer::singleShot(r.delayMs, Qt::PreciseTimer, this, [this, r] { write(r); });
        else
            write(r);
    }

    QTcpSocket *socket;
    QByteArray head;
    QTimer idle;

private:
    void write(const HttpResponse &r)
    {
        if (r.drop) {
            socket->abort();
            return;
        }
        // The line break comes first because this text follows the content type's value directly.
        const QByteArray location = r.location.isEmpty() ? QByteArray() : "\r\nLocation: " + r.location;
        // Content-Length gives the full size even for a truncated answer: a body of 101 bytes
        // declares 101 and sends 50.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reasonPhrase(r.status)
                         + "\r\nContent-Type: " + r.contentType + location
                         + "\r\nContent-Length: " + QByteArray::number(r.body.size())
                         + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n"
                         + (r.truncate ? r.body.left(r.body.size() / 2) : r.body);
        socket->write(out);
        // Closes only after the pending bytes have been written, unlike abort() above, which
        // discards them.
        socket->disconnectFromHost();
    }
};

HttpServer::HttpServer(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
}

bool HttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

static qsizetype headEnd(const QByteArray &data)
{
    const qsizetype crlf = data.indexOf("\r\n\r\n");
    const qsizetype lf = data.indexOf("\n\n");
    // The earlier of the two blank-line forms wins, so bare line feeds work too; -1 means neither
    // has arrived.
    if (crlf < 0 || (lf >= 0 && lf < crlf))
        return lf;
    return crlf;
}

void HttpServer::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto *c = new HttpConnection(socket);
        connect(socket, &QTcpSocket::readyRead, c, [this, c] {
            c->head += c->socket->readAll();
            const qsizetype end = headEnd(c->head);
            // A head may arrive in pieces; wait for more while it is unfinished and within the
            // limit.
            if (end < 0 && c->head.size() <= MaxHeadBytes)
                return;
            c->idle.stop();
            // Later bytes on this socket must not start a second answer.
            disconnect(c->socket, &QTcpSocket::readyRead, c, nullptr);
            if (end < 0) {
                qCWarning(lcHomesim) << "request head over" << MaxHeadBytes << "bytes refused";
                c->answer(HttpResponse::text(431, "request head too large"));
                return;
            }
            dispatch(c, c->head.left(end));
        });
    }
}

void HttpServer::dispatch(HttpConnection *c, const QByteArray &head)
{
    const qsizetype lineEnd = head.indexOf('\n');
    QByteArray line = lineEnd < 0 ? head : head.left(lineEnd);
    if (line.endsWith('\r'))
        line.chop(1);
    // Emitted before the checks, so listeners also see the lines that are refused.
    emit requestLineReceived(line);
    const QList<QByteArray> parts = line.split(' ');
    // Exactly three parts: a doubled space makes an empty fourth one and is refused, as is an
    // empty line.
    if (parts.size() != 3 || !parts[1].startsWith('/') || !parts[2].startsWith("HTTP/")) {
        qCWarning(lcHomesim) << "malformed request line refused:" << line;
        c->answer(HttpResponse::text(400, "malformed request line"));
        return;
    }
    if (parts[0] != "GET") {
        qCWarning(lcHomesim) << "method refused:" << parts[0];
        c->answer(HttpResponse::text(405, "only GET is served"));
        return;
    }
    c->answer(m_handler({line, parts[0], parts[1]}));
}

} // namespace homesim
