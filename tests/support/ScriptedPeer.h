#pragma once
/** @brief A hostile or odd HTTP peer on loopback for tests: answers every request the way it is told
 *  (a whole body, a body trickled byte by byte, an endless stream or an endless header) and counts
 *  what it saw. */

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class ScriptedPeer : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        enum class Kind { Whole, Trickle, Stream, EndlessHeader };
        Kind kind = Kind::Whole;
        QByteArray body;           // Whole: the body; Trickle, Stream: what the body starts with
        QByteArray tail;           // Stream: what the body ends with
        qint64 streamBytes = 0;    // Stream: the body's length in all (blanks between `body` and `tail`)
        bool declareLength = true; // send Content-Length (otherwise the body ends when the connection does)
        int trickleIntervalMs = 100;
        qint64 sendOnly = -1;      // Whole: close after this many body bytes (the whole length declared)
        QByteArray location;       // a redirect to this (status 302, no body)

        static Answer of(Kind kind, const QByteArray &body)
        {
            Answer a;
            a.kind = kind;
            a.body = body;
            return a;
        }
        static Answer whole(const QByteArray &body) { return of(Kind::Whole, body); }
        static Answer cut(const QByteArray &body, qint64 sendOnly)
        {
            Answer a = whole(body);
            a.sendOnly = sendOnly;
            return a;
        }
        static Answer redirect(const QByteArray &location)
        {
            Answer a;
            a.location = location;
            return a;
        }
        static Answer stream(const QByteArray &head, qint64 bytes, const QByteArray &tail, bool declareLength)
        {
            Answer a = of(Kind::Stream, head);
            a.tail = tail;
            a.streamBytes = bytes;
            a.declareLength = declareLength;
            return a;
        }
        // A header field that never ends (blanks as fast as the client reads them).
        static Answer endlessHeader() { return of(Kind::EndlessHeader, {}); }
        static Answer trickle(const QByteArray &head, int intervalMs)
        {
            Answer a = of(Kind::Trickle, head);
            a.trickleIntervalMs = intervalMs;
            return a;
        }
    };

    explicit ScriptedPeer(QObject *parent = nullptr);

    // Listens on 127.0.0.1:port (0: any free port).
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }

    // Every request from now on gets this answer.
    void setAnswer(const Answer &answer) { m_answer = answer; }

    // Request lines received so far, as sent.
    QList<QByteArray> requests() const { return m_requests; }
    int connections() const { return m_connections; }
    // Body bytes written to the connection that closed last, and whether its client closed it
    // before the whole body was sent.
    qint64 lastBodyBytesSent() const { return m_lastSent; }
    bool lastCutByClient() const { return m_lastCut; }

signals:
    void requestReceived(const QByteArray &line);
    void connectionClosed();

public:
    struct Exchange; // one connection being answered

private:
    void accept();
    void readHead(Exchange *x);
    void sendMore(Exchange *x);
    void closed(Exchange *x);

    QTcpServer m_server;
    Answer m_answer;
    QList<QByteArray> m_requests;
    int m_connections = 0;
    qint64 m_lastSent = 0;
    bool m_lastCut = false;
};
