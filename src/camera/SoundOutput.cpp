/*
 * Registers a factory that builds an AudioStreamer on the reader's own codec context and packet
 * queue, neither copied.
 */
#include "SoundOutput.h"

#include "RTSPPlayer.h"
#include "audio/AudioStreamer.h"

namespace camera {

void installAudioPlayer()
{
    RTSPPlayer::setAudioPlayerFactory(
        [](const AVCodecContext &codec, AudioPacketQueue &packets) -> std::unique_ptr<AudioPlayer> {
            return AudioStreamer::initWithStreamer(codec, packets);
        });
}

} // namespace camera
