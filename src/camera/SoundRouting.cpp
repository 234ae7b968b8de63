#include "SoundRouting.h"

#include "Decoders.h"
#include "Log.h"
#include "audio/AudioPacketQueue.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <limits>
#include <mutex>

namespace camera {
namespace {

// Readers open on their streams' threads while the program (or a test) may install a factory.
std::mutex &audioPlayerFactoryLock()
{
    static std::mutex lock;
    return lock;
}

AudioPlayerFactory &audioPlayerFactoryStore()
{
    static AudioPlayerFactory factory;
    return factory;
}

AudioPlayerFactory audioPlayerFactory()
{
    const std::lock_guard guard(audioPlayerFactoryLock());
    return audioPlayerFactoryStore();
}

} // namespace

void SoundRouting::setAudioPlayerFactory(AudioPlayerFactory factory)
{
    const std::lock_guard guard(audioPlayerFactoryLock());
    audioPlayerFactoryStore() = std::move(factory);
}

SoundRouting::SoundRouting() = default;

SoundRouting::~SoundRouting()
{
    if (audioController)
        audioController->_stopAudio();
    audioController.reset();
    audioPacketQueue.reset(); // releases the packets still queued
    _audioCodecContext.reset();
}

// A player already made goes first: it reads the decoder context and the queue that are replaced here.
void SoundRouting::setUp(const AVStream &stream, bool isLive)
{
    qCInfo(lcCamera, "set up audiodecoder");
    live = isLive;
    if (audioController) {
        audioController->_stopAudio();
        audioController.reset();
    }
    primed = false;
    DecoderFailure failure = DecoderFailure::None;
    _audioCodecContext = openDecoder(stream, failure);
    if (failure == DecoderFailure::NotFound) {
        qCWarning(lcCamera, "Not found audio codec.");
        return;
    }
    if (failure == DecoderFailure::NotOpened) {
        qCWarning(lcCamera, "Could not open audio codec.");
        return;
    }
    audioPacketQueue = std::make_unique<AudioPacketQueue>(
        av_q2d(stream.time_base), live ? maxAudioTrailSeconds : AudioPacketQueue::fileSeconds);
    priming = primingSeconds(*_audioCodecContext);
    if (const AudioPlayerFactory factory = audioPlayerFactory())
        audioController = factory(*_audioCodecContext, *audioPacketQueue);
}

// The queue's lock is released before the player is told: a fill takes the player's lock first.
void SoundRouting::route(AVPacket &packet, double seconds)
{
    ff::PacketPtr entry = audioController ? ff::makePacket() : nullptr;
    if (!entry) {
        av_packet_unref(&packet);
        return;
    }
    av_packet_move_ref(entry.get(), &packet);
    audioPacketQueue->push(std::move(entry), playAt(seconds));
    if (!primed) {
        primed = true;
        audioController->_startAudio();
    }
    audioController->packetQueued();
}

void SoundRouting::closeAudio()
{
    if (audioController)
        audioController->_stopAudio();
    primed = false;
}

int SoundRouting::queued() const
{
    return audioPacketQueue ? audioPacketQueue->count() : 0;
}

// When sound stamped `seconds` is heard: with the picture of that stamp, as the picture clock says.
double SoundRouting::playAt(double seconds)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!live || std::isnan(seconds))
        return none;
    const double due = clock->seenAt(seconds - priming);
    const double now = PresentationClock::now();
    if (std::fabs(due - now) > maxAudioOffsetSeconds)
        return none;
    // Sound that comes after its time cannot be heard sooner: it is late by its way here, not by anything
    // the player could skip (see hearingPathSeconds).
    return due + arrivalDelay.note(due, now + hearingPathSeconds);
}

// The sound an encoder puts ahead of the first real sample, and the decoder's own delay, which a live
// stream's time stamps do not account for: without taking them off, the sound is heard that much after
// its picture. AAC-LC encoders prime 1024 samples; MPEG audio layer III delays 529 samples in the
// decoder's filter bank and about 576 in a common encoder. Other codecs keep their time.
double SoundRouting::primingSeconds(const AVCodecContext &codec)
{
    if (codec.sample_rate <= 0)
        return 0;
    switch (codec.codec_id) {
    case AV_CODEC_ID_AAC:
        return 1024.0 / codec.sample_rate;
    case AV_CODEC_ID_MP3:
        return (576.0 + 529.0) / codec.sample_rate;
    default:
        return 0;
    }
}

} // namespace camera
