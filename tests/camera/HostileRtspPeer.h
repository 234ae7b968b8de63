#pragma once
/** @brief An RTSP "camera" on loopback that answers its first requests normally and then sends a session
 *  description of the length it is told, as fast as the reader takes it, counting what it sent. */

#include <atomic>
#include <cstdint>
#include <thread>

class HostileRtspPeer
{
public:
    // Declares a session description of `declaredBytes` and sends blanks until the reader closes.
    explicit HostileRtspPeer(std::int64_t declaredBytes);
    ~HostileRtspPeer();
    HostileRtspPeer(const HostileRtspPeer &) = delete;
    HostileRtspPeer &operator=(const HostileRtspPeer &) = delete;

    bool listening() const { return listener_ >= 0; }
    std::uint16_t port() const { return port_; }
    // Body bytes of the description written before the reader closed the connection.
    std::int64_t descriptionBytesSent() const { return sent_.load(); }
    bool describeAnswered() const { return described_.load(); }

private:
    void run();
    void serve(int connection);

    std::int64_t declaredBytes_;
    std::uint16_t port_ = 0;
    int listener_ = -1;
    int wake_[2] = {-1, -1}; // a pipe that ends run()
    std::atomic<std::int64_t> sent_{0};
    std::atomic<bool> described_{false};
    std::thread thread_;
};
