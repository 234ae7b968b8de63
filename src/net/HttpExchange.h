#pragma once
/** @brief One HTTP GET with the controller or the directory server, within fixed bounds on time,
 *  size and redirects; the program's polls, commands and the connection test all go through it. */

#include "HttpResponse.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

class QTcpSocket;

namespace net {

class HttpExchange : public QObject
{
    Q_OBJECT
public:
    // The whole exchange, counted from the request and across redirects, may last this long: a peer
    // trickling its answer (or its header) is cut off then just like a silent one.
    static constexpr int timeoutMs = 10000;
    // Redirects followed before the exchange is given up as a loop.
    static constexpr int maxRedirects = 3;

    enum class Outcome {
        Pending,          // not finished yet
        Answer,           // a whole answer, with any HTTP status
        HostNotFound,     // the peer's name is not known
        Refused,          // nothing listens at the peer's port
        TimedOut,         // no whole answer within timeoutMs
        TooLarge,         // the answer's header or body is larger than it may be
        Broken,           // the answer was cut off or is not HTTP
        TooManyRedirects, // redirected more than maxRedirects times
        BadUrl,           // not an http URL with a host
        Failed,           // the connection failed another way
    };
    Q_ENUM(Outcome)

    // An exchange ends with its owner: deleting it closes its connection, and nothing is
    // reported after that.
    explicit HttpExchange(qint64 maxBodyBytes, QObject *parent = nullptr);
    ~HttpExchange() override;

    // A shorter bound than timeoutMs for this exchange (set before get()).
    void setTimeout(int ms) { m_timeoutMs = ms; }

    // Sends the request; `finished` follows once, never from within this call.
    void get(const QUrl &url);

    Outcome outcome() const { return m_outcome; }
    QString reason() const { return m_reason; } // what went wrong, for the log
    QByteArray body() const { return m_response ? m_response->body() : QByteArray(); }

signals:
    void finished();

private:
    void connectTo(const QUrl &url);
    int m_timeoutMs = timeoutMs;
    void sendRequest();
    void readAnswer();
    void connectionClosed();
    void socketFailed();
    void answerRead();
    void finish(Outcome outcome, const QString &reason = {});
    void closeSocket();

    qint64 m_maxBody;
    QTimer m_deadline;
    QTcpSocket *m_socket = nullptr;
    std::unique_ptr<HttpResponse> m_response;
    QUrl m_url;
    int m_redirects = 0;
    Outcome m_outcome = Outcome::Pending;
    QString m_reason;
};

} // namespace net
