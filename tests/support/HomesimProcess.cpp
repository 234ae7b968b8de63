/*
 * Runs the homesim simulator and speaks HTTP to it over plain sockets, so a test decides every
 * byte of a request. The ports come from the simulator's ready line, so a start must succeed
 * before the request helpers are of use. Answers are read until the connection closes and then cut
 * into status and body; headers are not interpreted.
 */
#include "HomesimProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTcpSocket>

// Generous: the machine may be busy building; nothing here waits this long when all is well.
constexpr int DeadlineMs = 15000;

HttpAnswer sendRaw(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(DeadlineMs))
        return {};
    socket.write(request);
    QByteArray data;
    const QDeadlineTimer deadline(DeadlineMs);
    // No Content-Length is looked at: the end of the answer is the server closing the connection.
    // If it stays open, whatever came is returned after 15 seconds.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(deadline.remainingTime()));
        data += socket.readAll();
    }
    // Received bytes stay readable after a disconnect, so this collects what the loop left.
    data += socket.readAll();
    HttpAnswer answer;
    answer.answered = !data.isEmpty();
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    // "HTTP/1.1 404 Not Found" split at spaces has 404 at index 1. With no data, value() gives an
    // empty array and the status is 0.
    answer.status = data.left(data.indexOf("\r\n")).split(' ').value(1).toInt();
    answer.body = headEnd < 0 ? QByteArray() : data.mid(headEnd + 4);
    return answer;
}

HttpAnswer httpGet(quint16 port, const QByteArray &target)
{
    return sendRaw(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

QJsonValue at(const QJsonDocument &doc, const QList<int> &path)
{
    // For [5, [7, 8]] the path {1, 0} gives 7, while {0, 0} is undefined because 5 is no array. An
    // empty path gives the whole array.
    QJsonValue here = doc.array();
    for (int i : path) {
        if (!here.isArray() || i >= here.toArray().size())
            return QJsonValue(QJsonValue::Undefined);
        here = here.toArray().at(i);
    }
    return here;
}

bool HomesimProcess::start(const QStringList &options)
{
    QStringList args = options;
    // Port 0 leaves the choice to the system; the ready line then tells which port it became.
    if (!args.contains(QStringLiteral("--directory-port")))
        args << QStringLiteral("--directory-port") << QStringLiteral("0");
    if (!args.contains(QStringLiteral("--controller-port")))
        args << QStringLiteral("--controller-port") << QStringLiteral("0");
    args << QStringLiteral("--log") << m_dir.filePath(QStringLiteral("requests.log"));
    static const QRegularExpression ready(
        QStringLiteral("directory on 127\\.0\\.0\\.1:(\\d+), controller on 127\\.0\\.0\\.1:(\\d+)"));
    const auto out = m_process.start(QStringLiteral("homesim"), args, ready);
    if (!out)
        return false;
    // Matched again because start() returns the output, not the captured ports.
    const auto match = ready.match(*out);
    m_directoryPort = quint16(match.captured(1).toUInt());
    m_controllerPort = quint16(match.captured(2).toUInt());
    return true;
}

QStringList HomesimProcess::logLines() const
{
    QFile log(m_dir.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
    // A closing newline leaves an empty last piece: "a\nb\n" splits into a, b and "". An empty log
    // also ends up as an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
