/*
 * Passes audio packets from the pushing side to the taking side through a deque under one mutex.
 * Each push appends, then trims the front while the count or time span is over its bound, so a
 * slow taker loses the oldest sound. Taking moves the packet out with its play time.
 */
#include "AudioPacketQueue.h"

#include "Log.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
}

#include <limits>

namespace camera {

AudioPacketQueue::AudioPacketQueue(double timeBase, double maxSeconds)
    : timeBase_(timeBase)
    , maxSeconds_(maxSeconds)
{
}

void AudioPacketQueue::push(ff::PacketPtr packet, double playAt)
{
    bool logDrop = false;
    {
        const std::lock_guard lock(audioPacketQueueLock);
        audioPacketQueue.push_back({std::move(packet), playAt});
        if (overBound()) {
            while (audioPacketQueue.size() > 1 && overBound()) // the newest packet always stays
                audioPacketQueue.pop_front();
            // Decided under the lock, logged after its release.
            logDrop = !dropLogged_;
            dropLogged_ = true;
        }
    }
    if (logDrop)
        qCWarning(lcAudio, "audio packets are not taken: keeping only the newest %.1f s", maxSeconds_);
}

int AudioPacketQueue::count() const
{
    const std::lock_guard lock(audioPacketQueueLock);
    return static_cast<int>(audioPacketQueue.size());
}

AudioPacketQueue::Entry AudioPacketQueue::takeFront()
{
    const std::lock_guard lock(audioPacketQueueLock);
    if (audioPacketQueue.empty())
        return {nullptr, std::numeric_limits<double>::quiet_NaN()};
    Entry front = std::move(audioPacketQueue.front());
    audioPacketQueue.pop_front();
    return front;
}

// Called with the lock held.
bool AudioPacketQueue::overBound() const
{
    if (audioPacketQueue.size() > static_cast<std::size_t>(maxPackets))
        return true;
    // Needs a non-empty queue: push has just appended, and its loop stops at one packet.
    const AVPacket &oldest = *audioPacketQueue.front().packet;
    const AVPacket &newest = *audioPacketQueue.back().packet;
    if (oldest.pts == AV_NOPTS_VALUE || newest.pts == AV_NOPTS_VALUE)
        return false;
    // At a time base of 1/8000, stamps 0 and 16000 with duration 160 span 2.02 s, over a 2 s
    // bound.
    return static_cast<double>(newest.pts + newest.duration - oldest.pts) * timeBase_ > maxSeconds_;
}

} // namespace camera
