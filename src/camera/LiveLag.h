#pragma once
/** @brief How far a live stream's picture trails the newest picture the camera has sent by now. */

#include <deque>
#include <optional>

namespace camera {

// The camera's clock (time stamps) is mapped to ours by the packet that came quickest within the last
// few seconds: its read time minus its time stamp is the smallest offset seen. A backlog (a stalled
// network, a busy machine) only makes offsets larger, so it cannot hide itself; a camera clock that
// drifts, or time stamps that jump forward, are followed as the window moves on.
// Time stamps that jump back, or a camera that falls behind its own clock, make every picture look
// late, also those that come at the camera's pace: when dropping late pictures does not make reading
// faster than the camera sends for a while, the stream is at its newest picture and the clocks are
// mapped anew from it. Opening reads ahead, so the first packets are read long after they came: the
// first one is taken as come when the stream started.
class LiveLag
{
public:
    // How long the quickest packet is remembered (longer than any stall a reader lives through).
    static constexpr double windowSeconds = 10.0;
    // How long late pictures are dropped at the camera's pace before the clocks are mapped anew.
    static constexpr double remapAfterSeconds = 0.25;
    // Reading a backlog goes at least this many times faster than the camera sends.
    static constexpr double backlogPace = 1.25;

    // The stream started sending at `at` (seconds).
    void streamStarted(double at) { startedAt_ = at; }
    // A video packet stamped `pts` was read at `readAt`. Times in seconds on PresentationClock::now()'s clock.
    void packetRead(double pts, double readAt);
    // Seconds by which a picture stamped `pts` trails the newest one at `now`; 0 before any packet.
    double behind(double pts, double now) const;
    // The reader dropped the late picture stamped `pts` at `now`, or showed one.
    void pictureDropped(double pts, double now);
    void pictureShown() { dropped_.clear(); }
    void reset();

private:
    struct Offset
    {
        double readAt;
        double offset;
    };
    struct Dropped
    {
        double pts;
        double at;
    };

    std::deque<Offset> quickest_; // rising offsets, each the smallest since it was read; front: the window's
    std::optional<double> startedAt_;
    std::deque<Dropped> dropped_; // this run of dropped pictures, back to the last one that is old enough
};

} // namespace camera
