#pragma once
/** @brief How far a live stream's picture trails the newest picture the camera has sent by now. */

#include <chrono>
#include <optional>

namespace camera {

// The camera's clock (time stamps) is mapped to ours by the packet that came quickest: its read time
// minus its time stamp is the smallest offset seen. A read that had to wait for the network found
// nothing newer buffered, so that packet is the newest received and sets the offset afresh; this
// follows time stamps that jump back and a camera clock that runs slow. Opening reads ahead, so the
// first packets are read long after they came: the first one is taken as come when the stream started.
class LiveLag
{
public:
    // Seconds on the clock that all times given here are on.
    static double clockNow()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // The stream started sending at `at` (seconds).
    void streamStarted(double at) { startedAt_ = at; }
    // A video packet stamped `pts` was read at `readAt`; `waited` tells whether the read waited for data.
    // Times in seconds.
    void packetRead(double pts, double readAt, bool waited);
    // Seconds by which a picture stamped `pts` trails the newest one at `now`; 0 before any packet.
    double behind(double pts, double now) const;
    void reset()
    {
        offset_.reset();
        startedAt_.reset();
    }

private:
    std::optional<double> offset_;
    std::optional<double> startedAt_;
};

} // namespace camera
