#pragma once
/** @brief Where a live reader hands each compressed packet it reads (as received, before decoding):
 *  what the clip of the last seconds is kept from. */

#include "ffmpeg/FFmpeg.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <memory>

namespace camera {

// What a file of the packets needs to know of the camera's streams: their codecs' set-up and time bases.
struct StreamLayout
{
    struct Track
    {
        ff::CodecParametersPtr parameters; // none: the camera sends no such track
        AVRational timeBase{0, 1};
    };
    Track video;
    Track audio;
};

// Called on the reader's thread, never after the reader has ended.
class PacketSink
{
public:
    virtual ~PacketSink() = default;
    // Before the first packet of a connection (`newConnection`), and again when what its streams carry
    // becomes known (MPEG audio's layer, told by its first packet).
    virtual void streamsKnown(std::shared_ptr<const StreamLayout> layout, bool newConnection) = 0;
    // A packet of the video or the audio track; `seconds`: its time stamp (the last one known when it has
    // none), on the one clock both tracks share.
    virtual void packetRead(const AVPacket &packet, bool video, double seconds) = 0;
};

} // namespace camera
