#pragma once
/** @brief An RTSP "camera" on loopback that answers its first requests normally and then sends a session
 *  description of the length it is told, as fast as the reader takes it, counting what it sent; or one that
 *  asks every DESCRIBE for a login with the challenge it is given, keeping every request it received; or
 *  one that plays H.264 whose parameter set (sent in the stream, not in the description) declares pictures
 *  of the size it is told. */

#include "LoopbackServer.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class HostileRtspPeer
{
public:
    // Declares a session description of `declaredBytes` and sends blanks until the reader closes.
    explicit HostileRtspPeer(std::int64_t declaredBytes);
    // Answers every DESCRIBE "401" with "WWW-Authenticate: <challenge>".
    explicit HostileRtspPeer(std::string challenge);
    struct PictureSize
    {
        int width;
        int height;
    };
    // Plays a picture of this size (multiples of 16) every 40 ms once asked to.
    explicit HostileRtspPeer(PictureSize declared);

    bool listening() const { return server_.listening(); }
    std::uint16_t port() const { return server_.port(); }
    // Body bytes of the description written before the reader closed the connection.
    std::int64_t descriptionBytesSent() const { return sent_.load(); }
    bool describeAnswered() const { return described_.load(); }
    // Every request received so far, one after another.
    std::string received() const
    {
        const std::lock_guard guard(lock_);
        return received_;
    }

private:
    void run();
    void serve(int connection);

    bool answerDescribe(int connection, const std::string &request);
    bool answerPlayer(int connection, const std::string &request);
    void play(int connection);

    std::int64_t declaredBytes_ = 0;
    std::string challenge_; // empty: describes its stream
    PictureSize pictures_{0, 0}; // none: no player
    mutable std::mutex lock_;
    std::string received_;
    std::atomic<std::int64_t> sent_{0};
    std::atomic<bool> described_{false};
    LoopbackServer server_; // last: its thread ends before the rest goes
};
