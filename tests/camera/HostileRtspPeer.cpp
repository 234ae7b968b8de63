#include "HostileRtspPeer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

HostileRtspPeer::HostileRtspPeer(std::int64_t declaredBytes)
    : declaredBytes_(declaredBytes)
{
    server_.start([this] { run(); });
}

HostileRtspPeer::HostileRtspPeer(std::string challenge)
    : challenge_(std::move(challenge))
{
    server_.start([this] { run(); });
}

void HostileRtspPeer::run()
{
    pollfd waits[2] = {{server_.listener(), POLLIN, 0}, {server_.wakeFd(), POLLIN, 0}};
    while (::poll(waits, 2, -1) > 0 && !(waits[1].revents & POLLIN)) {
        const int connection = ::accept4(server_.listener(), nullptr, nullptr, SOCK_CLOEXEC);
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
        {
            const std::lock_guard guard(lock_);
            received_ += request;
        }
        const std::string head = "RTSP/1.0 200 OK\r\nCSeq: " + cseqOf(request) + "\r\n";
        if (request.rfind("DESCRIBE", 0) != 0) {
            if (!sendAll(connection, head + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n\r\n"))
                return;
            continue;
        }
        described_.store(true);
        if (!answerDescribe(connection, request))
            return;
    }
}

// False once the connection is done with.
bool HostileRtspPeer::answerDescribe(int connection, const std::string &request)
{
    if (!challenge_.empty())
        return sendAll(connection, "RTSP/1.0 401 Unauthorized\r\nCSeq: " + cseqOf(request) + "\r\nWWW-Authenticate: "
                                       + challenge_ + "\r\n\r\n");
    if (!sendAll(connection, "RTSP/1.0 200 OK\r\nCSeq: " + cseqOf(request) + "\r\nContent-Type: application/sdp\r\n"
                                 "Content-Length: " + std::to_string(declaredBytes_) + "\r\n\r\n"))
        return false;
    const std::string blanks(64 * 1024, ' ');
    while (sent_.load() < declaredBytes_ && sendAll(connection, blanks))
        sent_.fetch_add(std::int64_t(blanks.size()));
    return false;
}
