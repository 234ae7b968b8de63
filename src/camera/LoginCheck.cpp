#include "LoginCheck.h"

#include "net/RtspChallenge.h"

#include <QHostAddress>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace camera {
namespace {

std::atomic<bool> basicAllowed{false};

// How often a wait looks at its deadline.
constexpr int kSliceMs = 20;
// An answer's header larger than this is no camera's.
constexpr qsizetype kMaxHeaderBytes = 16 * 1024;

class Socket
{
public:
    explicit Socket(int family)
        : fd_(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
    }
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    // Waits until the socket is ready for `events`; false once the deadline has passed or on an error.
    bool waitFor(short events, const IoDeadline &deadline) const
    {
        pollfd p{fd_, events, 0};
        while (!deadline.passed()) {
            const int ready = ::poll(&p, 1, kSliceMs);
            if (ready > 0)
                return (p.revents & events) != 0 || (p.revents & POLLHUP);
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    bool connectTo(const QHostAddress &address, quint16 port, const IoDeadline &deadline) const
    {
        sockaddr_storage storage{};
        socklen_t length = 0;
        if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            auto &in6 = reinterpret_cast<sockaddr_in6 &>(storage);
            in6.sin6_family = AF_INET6;
            in6.sin6_port = htons(port);
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&in6.sin6_addr, &bytes, sizeof bytes);
            length = sizeof in6;
        } else {
            auto &in4 = reinterpret_cast<sockaddr_in &>(storage);
            in4.sin_family = AF_INET;
            in4.sin_port = htons(port);
            in4.sin_addr.s_addr = htonl(address.toIPv4Address());
            length = sizeof in4;
        }
        if (::connect(fd_, reinterpret_cast<const sockaddr *>(&storage), length) == 0)
            return true;
        if (errno != EINPROGRESS || !waitFor(POLLOUT, deadline))
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        return ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }

    bool sendAll(const QByteArray &bytes, const IoDeadline &deadline) const
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else if ((n < 0 && errno != EAGAIN && errno != EINTR) || !waitFor(POLLOUT, deadline))
                return false;
        }
        return true;
    }

    // The answer's header, up to its blank line; empty when it did not come whole.
    QByteArray readHeader(const IoDeadline &deadline) const
    {
        QByteArray received;
        char chunk[4096];
        while (received.size() <= kMaxHeaderBytes) {
            if (const qsizetype end = received.indexOf("\r\n\r\n"); end >= 0)
                return received.left(end);
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n > 0)
                received.append(chunk, n);
            else if (n == 0 || (errno != EAGAIN && errno != EINTR) || !waitFor(POLLIN, deadline))
                return {};
        }
        return {};
    }

private:
    int fd_;
};

LoginAsked askedBy(const net::RtspAnswerHead &answer)
{
    if (answer.status != 401)
        return LoginAsked::Nothing;
    switch (net::schemeFor(answer.challenges)) {
    case net::LoginScheme::Digest:
        return LoginAsked::Digest;
    case net::LoginScheme::Basic:
        return LoginAsked::Basic;
    case net::LoginScheme::None:
        break;
    }
    return LoginAsked::Unknown;
}

} // namespace

void allowBasicLogin(bool allowed)
{
    basicAllowed.store(allowed);
}

bool basicLoginAllowed()
{
    return basicAllowed.load();
}

QString withoutLogin(const QString &url)
{
    return QUrl(url).adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
}

LoginAsked askLogin(const QString &url, const IoDeadline &deadline)
{
    const QUrl camera(url);
    const QHostAddress address(camera.host());
    if (address.isNull() || camera.port() <= 0)
        return LoginAsked::Unknown;
    const Socket socket(address.protocol() == QAbstractSocket::IPv6Protocol ? AF_INET6 : AF_INET);
    const QByteArray request = "DESCRIBE " + withoutLogin(url).toUtf8()
                               + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\nUser-Agent: otthon\r\n\r\n";
    if (!socket.connectTo(address, quint16(camera.port()), deadline) || !socket.sendAll(request, deadline))
        return LoginAsked::Unknown;
    const std::optional<net::RtspAnswerHead> answer = net::readAnswerHead(socket.readHeader(deadline));
    return answer ? askedBy(*answer) : LoginAsked::Unknown;
}

} // namespace camera
