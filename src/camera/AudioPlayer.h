#pragma once
/** @brief What the stream reader asks of its audio player, and how a reader gets one. */

#include <functional>
#include <memory>

namespace camera {

class RTSPPlayer;

// A buffer of the audio output; the output defines it, the reader only parks and hands it on.
struct AudioOutputBuffer;

class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;
    // Start or restart output; the reader calls it when the first audio packet of a run is queued.
    virtual void _startAudio() = 0;
    // Stop output at once.
    virtual void _stopAudio() = 0;
    // Fill a parked buffer from the reader's queue and hand it to the output; 0 on success.
    virtual int enqueueBuffer(AudioOutputBuffer *buffer) = 0;
};

// Makes the player of a reader whose audio decoder opened; none when no player can be made.
using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>(RTSPPlayer &reader)>;

} // namespace camera
