/*
 * Carries one GET over a plain TCP socket and settles it with a single outcome. get() starts the
 * deadline and queues the work, connectTo() opens a socket with a fresh response parser,
 * sendRequest() writes once the connection stands, and readAnswer() feeds the parser until it
 * stops asking for more. answerRead() then settles the exchange or goes back to connectTo() for a
 * redirect. Success, failure and time-out all end in finish(), where the first outcome wins;
 * m_outcome being Pending is what tells the socket handlers that there is still work to do.
 */
#include "HttpExchange.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace net {

// What the socket may read ahead of us: a flooding peer fills this much and waits.
static constexpr qint64 readAheadBytes = 64 * 1024;

HttpExchange::HttpExchange(qint64 maxBodyBytes, QObject *parent)
    : QObject(parent)
    , m_maxBody(maxBodyBytes)
{
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    // Dividing by 1000.0 keeps the fraction, so a limit of 2500 ms reads "2.5 s".
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        finish(Outcome::TimedOut, QStringLiteral("no complete answer within %1 s").arg(m_timeoutMs / 1000.0));
    });
}

HttpExchange::~HttpExchange()
{
    closeSocket();
}

static bool usable(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("http") && !url.host().isEmpty();
}

void HttpExchange::get(const QUrl &url)
{
    // Started here and not in connectTo(), so redirects share one time limit instead of each
    // getting a new one.
    m_deadline.start(m_timeoutMs);
    // Begun from the event loop, so that every outcome is reported from there.
    QMetaObject::invokeMethod(this, [this, url] {
        if (usable(url))
            connectTo(url);
        else
            finish(Outcome::BadUrl, QStringLiteral("the request does not form a valid URL"));
    }, Qt::QueuedConnection);
}

void HttpExchange::connectTo(const QUrl &url)
{
    // On a redirect the previous hop's socket is still open here. The parser is replaced too, so
    // each hop's header and body are counted from zero.
    closeSocket();
    m_url = url;
    m_response = std::make_unique<HttpResponse>(m_maxBody);
    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setReadBufferSize(readAheadBytes);
    connect(m_socket, &QTcpSocket::connected, this, &HttpExchange::sendRequest);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpExchange::readAnswer);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpExchange::connectionClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpExchange::socketFailed);
    m_socket->connectToHost(url.host(), quint16(url.port(80)));
}

void HttpExchange::sendRequest()
{
    QByteArray target = m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    const QByteArray host = m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemovePath
                                            | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                .mid(2); // after "//"
    m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nAccept: application/json\r\nUser-Agent: "
                    + QCoreApplication::applicationName().toUtf8() + "\r\nConnection: close\r\n\r\n");
}

void HttpExchange::readAnswer()
{
    // Drains the socket in pieces: its buffer is bounded, so the peer can only go on sending once
    // bytes are taken out.
    while (m_outcome == Outcome::Pending && m_socket && m_socket->bytesAvailable() > 0) {
        // Leaves at once when the parser is done, because answerRead() may already have closed
        // this socket or put a new socket and parser in place.
        if (m_response->feed(m_socket->read(readAheadBytes)) != HttpResponse::State::Reading)
            return answerRead();
    }
}

void HttpExchange::connectionClosed()
{
    if (m_outcome != Outcome::Pending)
        return;
    // Bytes that came just before the close may still sit in the socket; they must reach the
    // parser before closed() judges the answer.
    readAnswer();
    if (m_outcome != Outcome::Pending)
        return;
    m_response->closed();
    answerRead();
}

void HttpExchange::socketFailed()
{
    if (m_outcome != Outcome::Pending || !m_socket)
        return;
    // Qt reports even a peer's ordinary close as an error, ahead of disconnected. Ending the
    // exchange on it would lose an answer whose end is marked by the close.
    switch (m_socket->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        return; // what has come is judged when the connection is closed
    case QAbstractSocket::HostNotFoundError:
        return finish(Outcome::HostNotFound, m_socket->errorString());
    case QAbstractSocket::ConnectionRefusedError:
        return finish(Outcome::Refused, m_socket->errorString());
    default:
        return finish(Outcome::Failed, m_socket->errorString());
    }
}

static bool isRedirect(int status)
{
    // Other 3xx statuses, such as 304, are not followed and end as plain answers.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void HttpExchange::answerRead()
{
    if (m_response->state() == HttpResponse::State::Failed) {
        // Only the two size faults count as TooLarge; a malformed or shortened answer is Broken.
        const bool tooLarge = m_response->fault() == HttpResponse::Fault::HeaderTooLarge
                              || m_response->fault() == HttpResponse::Fault::BodyTooLarge;
        return finish(tooLarge ? Outcome::TooLarge : Outcome::Broken, m_response->faultText());
    }
    // A redirect status without a Location gives nowhere to go, so it too is handed over as an
    // answer.
    if (!isRedirect(m_response->status()) || m_response->location().isEmpty())
        return finish(Outcome::Answer);
    // Counted before the comparison: with a limit of 3, three redirects are followed and the
    // fourth ends the exchange, after four requests.
    if (++m_redirects > maxRedirects)
        return finish(Outcome::TooManyRedirects, QStringLiteral("more than %1 redirects: the server sends the request round in a loop")
                                                     .arg(maxRedirects));
    const QUrl next = m_url.resolved(QUrl::fromEncoded(m_response->location(), QUrl::StrictMode));
    if (!usable(next))
        return finish(Outcome::Broken, QStringLiteral("redirected to an address that is not http"));
    // Only within the server asked: a peer must not make the program fetch from another host or port
    // (another service on this machine, say) and take its answer for its own.
    if (next.host().compare(m_url.host(), Qt::CaseInsensitive) != 0 || next.port(80) != m_url.port(80))
        return finish(Outcome::Broken, QStringLiteral("redirected to another host or port: not followed"));
    connectTo(next);
}

void HttpExchange::finish(Outcome outcome, const QString &reason)
{
    if (m_outcome != Outcome::Pending)
        return;
    // Everything a receiver may ask for is settled before the signal goes out. m_response is kept,
    // so body() still works after the socket is gone.
    m_outcome = outcome;
    m_reason = reason;
    m_deadline.stop();
    closeSocket();
    emit finished();
}

void HttpExchange::closeSocket()
{
    if (!m_socket)
        return;
    // Disconnected first, because abort() can emit disconnected at once and would run
    // connectionClosed(). Deletion is deferred since this is often reached from one of the
    // socket's own signals.
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

} // namespace net
