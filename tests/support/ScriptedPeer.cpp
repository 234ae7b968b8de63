/*
 * Answers one request per connection, with the body produced on demand instead of held in memory.
 * accept() gives each socket an Exchange; readHead() gathers the request head, takes a copy of the
 * current answer and sends the header. From then on bytesWritten drives sendMore(), which adds
 * chunks as the client drains them, while a trickled body runs on a timer instead. closed()
 * records the totals and frees the Exchange, so it must be the last to use it.
 */
#include "ScriptedPeer.h"

#include <QTcpSocket>
#include <QTimer>

// Written ahead of the client at most this much, so an endless stream costs no memory here.
static constexpr qint64 streamChunk = 64 * 1024;

struct ScriptedPeer::Exchange
{
    QTcpSocket *socket = nullptr;
    QByteArray head;
    ScriptedPeer::Answer answer;
    qint64 bodyLength = 0; // bytes the body has in all
    qint64 sent = 0;       // body bytes written so far
    QTimer *trickle = nullptr;
    bool answering = false;
};

ScriptedPeer::ScriptedPeer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedPeer::accept);
}

bool ScriptedPeer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void ScriptedPeer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connections;
        auto *x = new Exchange;
        x->socket = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, x] { readHead(x); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, x] { sendMore(x); });
        connect(socket, &QTcpSocket::disconnected, this, [this, x] { closed(x); });
    }
}

void ScriptedPeer::readHead(Exchange *x)
{
    // Whatever arrives after the first complete head stays unread.
    if (x->answering)
        return;
    x->head += x->socket->readAll();
    if (!x->head.contains("\r\n\r\n"))
        return;
    const QByteArray line = x->head.left(x->head.indexOf("\r\n"));
    m_requests << line;
    // Emitted before the answer is copied, so a directly connected slot can still choose the
    // answer to this very request.
    emit requestReceived(line);

    x->answering = true;
    x->answer = m_answer;
    if (x->answer.kind == Answer::Kind::EndlessHeader) {
        x->socket->write("HTTP/1.1 200 OK\r\nX-Endless: ");
        x->bodyLength = qint64(1) << 40; // the field's value: blanks, never finished
        sendMore(x);
        return;
    }
    // Never shorter than head and tail together, so the two cannot overlap.
    if (x->answer.kind == Answer::Kind::Stream)
        x->bodyLength = qMax(x->answer.streamBytes, qint64(x->answer.body.size() + x->answer.tail.size()));
    else
        x->bodyLength = x->answer.body.size();
    QByteArray header = x->answer.location.isEmpty()
                            ? QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n")
                            : "HTTP/1.1 302 Found\r\nLocation: " + x->answer.location + "\r\nConnection: close\r\n";
    if (x->answer.declareLength && x->answer.kind != Answer::Kind::Trickle)
        header += "Content-Length: " + QByteArray::number(x->bodyLength) + "\r\n";
    x->socket->write(header + "\r\n");
    if (x->answer.kind == Answer::Kind::Trickle) {
        x->trickle = new QTimer(x->socket);
        connect(x->trickle, &QTimer::timeout, this, [x] {
            // The start of the body, then blanks: never silent, never finished.
            const qint64 i = x->sent++;
            x->socket->write(i < x->answer.body.size() ? x->answer.body.mid(i, 1) : QByteArray(" "));
        });
        x->trickle->start(x->answer.trickleIntervalMs);
    } else {
        sendMore(x);
    }
}

// Writes the body's bytes [x.sent, x.sent + n): its head, blanks, then its tail.
static qint64 write(ScriptedPeer::Exchange &x, qint64 n)
{
    // With a length of 10, head "ab" and tail "yz", tailStart is 8: bytes 0 and 1 are the head, 2
    // to 7 blanks, 8 and 9 the tail.
    const QByteArray &head = x.answer.body, &tail = x.answer.tail;
    const qint64 tailStart = x.bodyLength - tail.size();
    QByteArray chunk(n, ' ');
    for (qint64 i = 0; i < n; ++i) {
        const qint64 at = x.sent + i;
        if (at < head.size())
            chunk[i] = head[at];
        else if (at >= tailStart)
            chunk[i] = tail[at - tailStart];
    }
    x.socket->write(chunk);
    return n;
}

void ScriptedPeer::sendMore(Exchange *x)
{
    // A chunk is added only while at most 64 KiB wait, so the queue stays within 128 KiB.
    if (!x->answering || x->answer.kind == Answer::Kind::Trickle || x->socket->bytesToWrite() > streamChunk)
        return;
    const qint64 end = x->answer.sendOnly >= 0 ? qMin(x->answer.sendOnly, x->bodyLength) : x->bodyLength;
    if (x->sent >= end) {
        // Closes only once the queue is empty; the bytesWritten that empties it leads back here.
        // Disconnecting can run closed() at once, which deletes x, so nothing may use x
        // afterwards.
        if (x->socket->bytesToWrite() == 0)
            x->socket->disconnectFromHost();
        return;
    }
    x->sent += write(*x, qMin(streamChunk, end - x->sent));
}

void ScriptedPeer::closed(Exchange *x)
{
    // The timer belongs to the socket, which outlives x until its deferred deletion; a tick in
    // between would use the freed x.
    if (x->trickle)
        x->trickle->stop();
    m_lastSent = x->sent;
    m_lastCut = x->sent < x->bodyLength || x->answer.kind == Answer::Kind::Trickle;
    x->socket->deleteLater();
    delete x;
    emit connectionClosed();
}
