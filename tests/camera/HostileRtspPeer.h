#pragma once
/** @brief An RTSP "camera" on loopback that answers its first requests normally and then sends a session
 *  description of the length it is told, as fast as the reader takes it, counting what it sent. */

#include "LoopbackServer.h"

#include <atomic>
#include <cstdint>

class HostileRtspPeer
{
public:
    // Declares a session description of `declaredBytes` and sends blanks until the reader closes.
    explicit HostileRtspPeer(std::int64_t declaredBytes);

    bool listening() const { return server_.listening(); }
    std::uint16_t port() const { return server_.port(); }
    // Body bytes of the description written before the reader closed the connection.
    std::int64_t descriptionBytesSent() const { return sent_.load(); }
    bool describeAnswered() const { return described_.load(); }

private:
    void run();
    void serve(int connection);

    std::int64_t declaredBytes_;
    std::atomic<std::int64_t> sent_{0};
    std::atomic<bool> described_{false};
    LoopbackServer server_; // last: its thread ends before the rest goes
};
