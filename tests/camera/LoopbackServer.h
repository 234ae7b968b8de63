#pragma once
/** @brief What the tests' own TCP peers share: a listening socket on a free loopback port and a thread
 *  that serves it until the peer goes (a wake-up pipe ends its poll). */

#include <cstdint>
#include <functional>
#include <thread>

class LoopbackServer
{
public:
    LoopbackServer();
    // Wakes the serving thread (through wakeFd()) and joins it.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    bool listening() const { return listener_ >= 0; }
    std::uint16_t port() const { return port_; }
    int listener() const { return listener_; }
    // Readable once the server is being destroyed: the serving thread polls it with the listener.
    int wakeFd() const { return wake_[0]; }

    // Runs `serve` on a thread of its own (only when listening).
    void start(std::function<void()> serve);

private:
    std::uint16_t port_ = 0;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::thread thread_;
};
