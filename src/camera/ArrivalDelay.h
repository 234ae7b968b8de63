#pragma once
/** @brief How late a live stream's sound has lately come: the delay it is heard with. */

#include <deque>

namespace camera {

// A camera may send its sound in packets of several frames, or unevenly: a packet then comes after its
// time, and cannot be heard with its picture. The sound is heard as late as the latest packet of the last
// seconds came, so that the packets after it, as late again, play whole instead of with gaps (an encoder
// that sends in bursts does so every second or two); once the sound has come in time for that long, the
// delay goes again.
class ArrivalDelay
{
public:
    static constexpr double windowSeconds = 10.0;

    // Sound due at `due` came at `now` (seconds on one clock): the delay to hear it with, at least 0.
    double note(double due, double now);
    void reset() { recent_.clear(); }

private:
    struct Late
    {
        double at;
        double by;
    };
    std::deque<Late> recent_; // falling delays, each the largest since it came; front: the window's
};

} // namespace camera
