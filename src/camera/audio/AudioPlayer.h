#pragma once
/** @brief What the stream reader asks of its audio player, and how a reader gets one. */

#include <functional>
#include <memory>

struct AVCodecContext;

namespace camera {

class AudioPacketQueue;

// The reader hands its audio packets over through its packet queue and tells the player only these
// things; the player takes packets from the queue on its own and never calls the reader.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;
    // Start or restart output; the reader calls it when the first audio packet of a run is queued.
    virtual void _startAudio() = 0;
    // Stop output at once.
    virtual void _stopAudio() = 0;
    // A packet has been queued: an output buffer that waits for one takes it now.
    virtual void packetQueued() = 0;
};

// Makes the player of a reader whose audio decoder `codec` opened, for the packets the reader queues in
// `packets`; both are the reader's and outlive the player. None when no player can be made.
using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>(const AVCodecContext &codec,
                                                                      AudioPacketQueue &packets)>;

} // namespace camera
