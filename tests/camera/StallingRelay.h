#pragma once
/** @brief A TCP relay on loopback that passes a camera's connection on and can stall it, like a network
 *  that stops carrying data for a while and then delivers what piled up at once. */

#include "LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <cstdint>

class StallingRelay
{
public:
    // Relays connections to 127.0.0.1:`targetPort`; false from listening() when it cannot listen.
    explicit StallingRelay(std::uint16_t targetPort);

    bool listening() const { return server_.listening(); }
    std::uint16_t port() const { return server_.port(); }
    // From now on, nothing is passed on in either direction for `duration`; then everything that piled
    // up goes on. The relay's own thread keeps the time, so a caller blocked in a read is let go.
    void stallFor(std::chrono::milliseconds duration);

private:
    void run();
    bool stalled() const;

    std::uint16_t targetPort_;
    std::atomic<std::int64_t> stalledUntilNs_{0};
    LoopbackServer server_; // last: its thread ends before the rest goes
};
