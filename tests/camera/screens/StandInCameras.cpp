/*
 * Takes loopback connections one at a time on a background thread, reads a single request from
 * each, records its path and refuses it. The constructor binds and listens before starting the
 * thread, so a client can connect as soon as the object exists. The test's thread and the server
 * share the list of paths under a mutex, and an atomic flag ends the loop.
 */
#include "StandInCameras.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kPollMs = 50; // how soon the server notices it is being stopped
constexpr int kRequestDeadlineMs = 5000; // a reader sends its request at once when all is well
} // namespace

StandInCameras::StandInCameras()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the kernel picks a free one; getsockname() then writes it back into
    // the address for url().
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

StandInCameras::~StandInCameras()
{
    // The flag must be set before the join, or serve() would never return; the listener closes
    // last because the thread still polls it.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        ::close(listener_);
}

QString StandInCameras::url(int entry) const
{
    return QStringLiteral("rtsp://nuvra:pw@127.0.0.1:%1/kamera%2").arg(port_).arg(entry);
}

QStringList StandInCameras::requested() const
{
    const std::lock_guard guard(lock_);
    return requested_;
}

void StandInCameras::serve()
{
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        answer(connection);
        ::close(connection);
    }
}

// Reads the request head, notes the camera it names and turns it away with the request's CSeq.
void StandInCameras::answer(int connection)
{
    QByteArray head;
    // TCP may deliver the head in pieces, so reading goes on until the blank line that ends it.
    while (!head.contains("\r\n\r\n")) {
        pollfd readable{connection, POLLIN, 0};
        char chunk[512];
        if (::poll(&readable, 1, kRequestDeadlineMs) <= 0)
            return;
        const ssize_t got = ::read(connection, chunk, sizeof chunk);
        if (got <= 0)
            return;
        head.append(chunk, got);
    }
    const QString text = QString::fromLatin1(head);
    const auto camera = QRegularExpression(QStringLiteral("^\\w+ rtsp://[^/]+/(\\S+) RTSP")).match(text);
    const auto sequence = QRegularExpression(QStringLiteral("CSeq: *(\\d+)")).match(text);
    {
        // Noted before the reply goes out, so a caller whose open has just been refused already
        // finds its camera in requested().
        const std::lock_guard guard(lock_);
        requested_ << (camera.hasMatch() ? camera.captured(1) : QStringLiteral("?"));
    }
    const QByteArray reply = "RTSP/1.0 404 Not Found\r\nCSeq: " + sequence.captured(1).toLatin1() + "\r\n\r\n";
    [[maybe_unused]] const ssize_t sent = ::write(connection, reply.constData(), size_t(reply.size()));
}
