#pragma once
/** @brief Audio packets waiting for the audio player, under their lock, holding about 2 s at most. */

#include "FFmpeg.h"

#include <deque>
#include <mutex>

namespace camera {

class AudioPacketQueue
{
public:
    // More than a player needs to ride out a stall; beyond it the oldest packets are dropped.
    static constexpr double maxSeconds = 2.0;
    // The bound for packets without time stamps: about 5 s of the shortest packets cameras send (20 ms).
    static constexpr int maxPackets = 256;

    // `timeBase` is the seconds per time-stamp unit of the audio stream.
    explicit AudioPacketQueue(double timeBase);

    // Takes over the packet; drops the oldest packets beyond the bound, and says so once in the log.
    void push(ff::PacketPtr packet);
    int count() const;
    // The front packet, or none when the queue is empty.
    ff::PacketPtr takeFront();

private:
    bool overBound() const;

    mutable std::mutex audioPacketQueueLock;
    std::deque<ff::PacketPtr> audioPacketQueue;
    const double timeBase_;
    bool dropLogged_ = false;
};

} // namespace camera
