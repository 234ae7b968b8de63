#pragma once
/** @brief Audio packets on their way from the stream reader to the audio player, each with when it should
 *  be heard, under their lock, holding a bounded span of sound. The reader owns it and pushes; the player
 *  takes. */

#include "camera/ffmpeg/FFmpeg.h"

#include <deque>
#include <mutex>

namespace camera {

class AudioPacketQueue
{
public:
    // A file is read ahead of its sound: more than a player needs to ride out a stall.
    static constexpr double fileSeconds = 2.0;
    // The bound for packets without time stamps: about 5 s of the shortest packets cameras send (20 ms).
    static constexpr int maxPackets = 256;

    // `timeBase` is the seconds per time-stamp unit of the audio stream; older packets than `maxSeconds`
    // before the newest are dropped.
    AudioPacketQueue(double timeBase, double maxSeconds);
    double maxSeconds() const { return maxSeconds_; }

    struct Entry
    {
        ff::PacketPtr packet; // null: the queue was empty
        // When its sound should be heard, on PresentationClock::now's clock, judged when it arrived; NaN for
        // at once: a file, a packet without a time stamp, no picture seen yet, or stamps that do not
        // compare (see SoundRouting::maxAudioOffsetSeconds).
        double playAt;
    };

    // Takes over the packet; drops the oldest packets beyond the bound, and says so once in the log.
    void push(ff::PacketPtr packet, double playAt);
    int count() const;
    // The front packet, or none when the queue is empty.
    Entry takeFront();

private:
    bool overBound() const;

    mutable std::mutex audioPacketQueueLock;
    std::deque<Entry> audioPacketQueue;
    const double timeBase_;
    const double maxSeconds_;
    bool dropLogged_ = false;
};

} // namespace camera
