#pragma once
/** @brief A small HTTP/1.1 server on loopback: one request per connection, answered and closed. */

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

namespace homesim {

class HttpConnection;

struct HttpRequest
{
    QByteArray line;    // the request line exactly as received, without its line end
    QByteArray method;
    QByteArray target;  // path and query, as sent
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    int delayMs = 0;    // hold the answer back this long
    bool drop = false;  // close the connection without answering
    bool truncate = false; // declare the whole body, send half of it and close
    QByteArray location;   // a Location field (for a redirect)

    static HttpResponse text(int status, const QByteArray &body);
};

class HttpServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    HttpServer(Handler handler, QObject *parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

signals:
    // Every complete request head, well formed or not, before it is answered.
    void requestLineReceived(const QByteArray &line);

private:
    void accept();
    void dispatch(HttpConnection *connection, const QByteArray &head);

    QTcpServer m_server;
    Handler m_handler;
};

} // namespace homesim
