#pragma once
/** @brief A directory server on loopback that records when each request arrives and answers the lookup. */

#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

class RequestCounter : public QObject
{
public:
    // Request lines in arrival order, and when each arrived (ms on the test's clock).
    QList<QByteArray> lines;
    QList<qint64> arrivedAt;
    const QElapsedTimer *clock = nullptr;

    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                serve(s);
        });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_pending[socket] += socket->readAll();
            if (!m_pending[socket].contains("\r\n\r\n"))
                return;
            lines.append(m_pending.take(socket).split('\r').first());
            arrivedAt.append(clock ? clock->elapsed() : 0);
            // The test's own network namespace has no controller: later polls fail at once.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                          "Content-Length: 15\r\n\r\n[[\"127.0.0.1\"]]");
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
