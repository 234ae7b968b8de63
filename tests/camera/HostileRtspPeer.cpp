#include "HostileRtspPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

HostileRtspPeer::HostileRtspPeer(std::int64_t declaredBytes)
    : declaredBytes_(declaredBytes)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0
        || ::pipe2(wake_, O_CLOEXEC) != 0) {
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&HostileRtspPeer::run, this);
}

HostileRtspPeer::~HostileRtspPeer()
{
    if (thread_.joinable()) {
        (void)!::write(wake_[1], "x", 1);
        thread_.join();
    }
    for (int fd : {listener_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

void HostileRtspPeer::run()
{
    pollfd waits[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    while (::poll(waits, 2, -1) > 0 && !(waits[1].revents & POLLIN)) {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            serve(connection);
            ::close(connection);
        }
    }
}

// The value of the request's CSeq field, which the answer must repeat.
static std::string cseqOf(const std::string &request)
{
    const auto at = request.find("CSeq:");
    if (at == std::string::npos)
        return "1";
    const auto end = request.find("\r\n", at);
    std::string value = request.substr(at + 5, end - at - 5);
    value.erase(0, value.find_first_not_of(' '));
    return value;
}

static bool sendAll(int connection, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

void HostileRtspPeer::serve(int connection)
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        const auto end = pending.find("\r\n\r\n");
        if (end == std::string::npos) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            pending.append(buffer, std::size_t(n));
            continue;
        }
        const std::string request = pending.substr(0, end + 4);
        pending.erase(0, end + 4);
        const std::string head = "RTSP/1.0 200 OK\r\nCSeq: " + cseqOf(request) + "\r\n";
        if (request.rfind("DESCRIBE", 0) != 0) {
            if (!sendAll(connection, head + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n\r\n"))
                return;
            continue;
        }
        described_.store(true);
        if (!sendAll(connection, head + "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(declaredBytes_)
                                     + "\r\n\r\n"))
            return;
        const std::string blanks(64 * 1024, ' ');
        while (sent_.load() < declaredBytes_ && sendAll(connection, blanks))
            sent_.fetch_add(std::int64_t(blanks.size()));
        return;
    }
}
