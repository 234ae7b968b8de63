#pragma once
/** @brief One clip being written: the seconds kept before it began and what the camera sends after,
 *  into a Matroska file, packets as received (nothing decoded or encoded), on a thread of its own. */

#include "PacketRing.h"

#include <QString>

#include <chrono>
#include <memory>
#include <vector>

namespace camera {

class Recording
{
public:
    // A clip ends by itself this long after it was asked for.
    static constexpr std::chrono::seconds maxLength{300};
    // Packets waiting for a slow disk take this much memory at most; beyond it the clip ends there.
    static constexpr std::size_t maxWaitingBytes = 32u * 1024 * 1024;

    enum class State {
        Writing,
        Finished, // stopped, at its length limit, or its camera's stream ended: the file is whole
        DiskFull, // the file holds what was written until then and plays
        WriteFailed, // the same for any other write failure (see error())
        TooSlow, // the disk could not keep up (see maxWaitingBytes)
        NotStarted, // the file could not be made
    };
    struct Status
    {
        State state = State::Writing;
        double seconds = 0; // of pictures in the file so far
        double preRollSeconds = 0; // of those, from before it was asked for
    };

    // Writes `preRoll` (from its first key picture on) and then every packet pushed, into `path` (made
    // anew), with `layout`'s streams; `askedAt`: the time stamp of the newest packet when it was asked for.
    Recording(const QString &path, std::shared_ptr<const StreamLayout> layout, std::vector<KeptPacket> preRoll,
              double askedAt);
    // Stops it (what came is written out) without waiting for the writing to end.
    ~Recording();
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

    const QString &path() const { return path_; }
    // From the stream's thread: a packet that came after the pre-roll.
    void push(const AVPacket &packet, bool video, double seconds);
    // The clip ends with what has come so far (also when its camera's connection ends).
    void stop();
    Status status() const;
    // Why writing failed, in FFmpeg's words (for the log and the message); empty otherwise.
    QString error() const;

    struct Shared;

private:
    const QString path_;
    std::shared_ptr<Shared> shared_;
};

} // namespace camera
