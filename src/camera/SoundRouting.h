#pragma once
/** @brief The reader's sound stage: the audio track's packets, as read, queued for the audio player with
 *  when each should be heard (with the picture it belongs to), or released where nobody hears them. */

#include "ArrivalDelay.h"
#include "audio/AudioPlayer.h"
#include "audio/PresentationClock.h"
#include "ffmpeg/FFmpeg.h"

#include <memory>

struct AVStream;

namespace camera {

class AudioPacketQueue;

// The packets travel one way to the audio player through the packet queue, guarded by the queue's own
// lock; the player takes them from there (on this thread and on its output's) and never calls back.
class SoundRouting
{
public:
    // A live stream's sound waiting for a player that does not take it (its device stalled) is kept this
    // long at most: older is dropped, so such a player plays the present again. In play, sound that
    // would be heard late is dropped where it is heard (see DecodingOutputQueue): dropped here, while
    // buffers are on their way to the device, it would leave gaps and stay late.
    static constexpr double maxAudioTrailSeconds = 1.0;
    // Sound that arrives stamped further than this from the picture on screen has stamps that do not
    // compare with the pictures' (a camera that restamped one track, or a burst held back that long): it
    // plays as it comes. Closer, it is heard with its picture (or as much after it as it came late), and
    // what would be heard later still is dropped, however late: a backlog of our own (a sound device slow
    // to start) must not trail the picture.
    static constexpr double maxAudioOffsetSeconds = 1.0;
    // Sound goes to the device no sooner than this after it arrives (the output feeds it every 10 ms):
    // sound that arrives closer to its time than this counts as late by the difference, so that the device
    // is not left empty waiting for it (an emptied device starts again only after a gap of its own).
    static constexpr double hearingPathSeconds = 0.015;

    SoundRouting();
    ~SoundRouting(); // the player stops first: its output thread reads the decoder context until then
    SoundRouting(const SoundRouting &) = delete;
    SoundRouting &operator=(const SoundRouting &) = delete;

    // A decoder and a player for `stream` (a player made before goes first). Without a decoder for its
    // codec the track is not played; the pictures play on without sound.
    void setUp(const AVStream &stream, bool live);
    // `packet` of the audio track, stamped `seconds` (NaN: no stamp), is queued for the player (taken
    // over), or released when no player takes it.
    void route(AVPacket &packet, double seconds);
    // Stops the output; the next packet routed starts it again.
    void closeAudio();

    // When a live stream's pictures are seen (the screen notes it), so that its sound waits for them.
    const std::shared_ptr<PresentationClock> &presentationClock() const { return clock; }
    int queued() const; // packets waiting for the player
    const AVCodecContext *codecContext() const { return _audioCodecContext.get(); }
    AudioPlayer *player() const { return audioController.get(); }
    // Readers opened from now on get their audio player from `factory`; without one, audio is released.
    static void setAudioPlayerFactory(AudioPlayerFactory factory);

private:
    double playAt(double seconds);
    static double primingSeconds(const AVCodecContext &codec);

    bool live = false;
    ff::CodecContextPtr _audioCodecContext;
    std::unique_ptr<AudioPacketQueue> audioPacketQueue;
    double priming = 0; // seconds
    ArrivalDelay arrivalDelay;
    bool primed = false;
    std::unique_ptr<AudioPlayer> audioController;
    const std::shared_ptr<PresentationClock> clock = std::make_shared<PresentationClock>();
};

} // namespace camera
