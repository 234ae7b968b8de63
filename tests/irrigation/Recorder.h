#pragma once
// A stand-in controller on loopback: records every request target and answers each with the
// document it is given, or holds the answer back while none is given (an unanswered command).

#include "core/AppState.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

class Recorder : public QObject
{
public:
    // Request targets in arrival order ("/nuvra/nuvra.php?dt=Ontozoadd:0:0:0:Z1").
    QList<QByteArray> targets;
    // The body of every answer; empty: requests wait unanswered until answerHeld() is called.
    QByteArray answer;

    // Listens on a free port and points the client's controller address at it.
    bool start()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                serve(s);
        });
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return false;
        core::AppState::shared().baseUrl = baseUrl();
        return true;
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/nuvra/nuvra.php").arg(m_server.serverPort()); }

    // The queries of the requests so far, as the client wrote them after the controller path.
    QList<QByteArray> queries() const
    {
        QList<QByteArray> list;
        for (const QByteArray &t : targets)
            list << t.mid(t.indexOf('?'));
        return list;
    }

    // The same, in no particular order: requests sent at once may arrive in either order.
    QSet<QByteArray> querySet() const
    {
        const QList<QByteArray> list = queries();
        return {list.begin(), list.end()};
    }

    // Answers every request still waiting with the given document.
    void answerHeld(const QByteArray &body)
    {
        for (const QPointer<QTcpSocket> &s : std::as_const(m_held)) {
            if (s)
                reply(s, body);
        }
        m_held.clear();
    }

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_pending[socket] += socket->readAll();
            if (!m_pending[socket].contains("\r\n\r\n"))
                return;
            const QList<QByteArray> requestLine = m_pending.take(socket).split('\r').first().split(' ');
            targets.append(requestLine.value(1));
            if (answer.isEmpty())
                m_held.append(socket);
            else
                reply(socket, answer);
        });
    }

    static void reply(QTcpSocket *socket, const QByteArray &body)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPointer<QTcpSocket>> m_held;
};
