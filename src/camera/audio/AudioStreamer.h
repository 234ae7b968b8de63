#pragma once
/** @brief Plays a camera stream's audio: packs the reader's audio packets into output buffers, undecoded. */

#include "AudioOutputQueue.h"

#include "camera/AudioPlayer.h"

#include <QObject>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct AVCodecContext;

namespace camera {

class RTSPPlayer;

// Runs on its reader's thread (the camera stream's), except the output callback and the is-running
// listener, which run on the output queue's thread. decodeLock_ keeps buffer fills apart; inside a fill
// the reader's queue lock comes second.
class AudioStreamer final : public AudioPlayer
{
public:
    // state_ values.
    static constexpr std::int64_t kSetUp = 0;
    static constexpr std::int64_t kStopped = 1;
    static constexpr std::int64_t kPlaying = 2;
    static constexpr std::int64_t kPaused = 3;
    static constexpr int kBufferCount = 3;
    // Used when the decoder context gives no sample rate.
    static constexpr double kFallbackSampleRate = 32000;

    // The player of `streamer`, which must have an open audio decoder context and outlive the player;
    // `queues` makes its output queue.
    static std::unique_ptr<AudioStreamer> initWithStreamer(RTSPPlayer &streamer, AudioQueueFactory queues);
    static std::unique_ptr<AudioStreamer> initWithStreamer(RTSPPlayer &streamer);
    ~AudioStreamer() override;
    AudioStreamer(const AudioStreamer &) = delete;
    AudioStreamer &operator=(const AudioStreamer &) = delete;

    void _startAudio() override;
    void _stopAudio() override;
    int enqueueBuffer(AudioOutputBuffer *buffer) override;
    bool createAudioQueue();
    QueueStatus startQueue();
    void removeAudioQueue();
    void playAudio(QObject *sender);
    void pauseAudio(QObject *sender);
    void audioQueueOutputCallback(AudioOutputQueue *queue, AudioOutputBuffer *buffer);
    void audioQueueIsRunningCallback();

    // The codec table: the description the output queue is created with for `context`. Logs as it goes.
    static AudioStreamBasicDescription streamDescription(const AVCodecContext &context);
    // Buffer sizes for a description and the decoder context it was made from.
    static std::uint32_t bufferByteCapacity(const AudioStreamBasicDescription &description);
    static std::uint32_t packetDescriptionCapacity(const AVCodecContext &context);

    std::int64_t state() const { return state_; }
    bool started() const { return started_; }
    const AudioStreamBasicDescription &audioStreamBasicDesc() const { return audioStreamBasicDesc_; }
    AudioOutputBuffer *audioQueueBuffer(int index) const { return audioQueueBuffer_.at(index); }

private:
    AudioStreamer(RTSPPlayer &streamer, AudioQueueFactory queues);
    void allocateBuffers();
    void park(AudioOutputBuffer *buffer);
    void unpark(AudioOutputBuffer *buffer);
    void packPackets(AudioOutputBuffer &buffer);
    void releaseQueue();

    RTSPPlayer &_streamer;
    const AVCodecContext *_audioCodecContext;
    const AudioQueueFactory queues_;
    AudioStreamBasicDescription audioStreamBasicDesc_;
    std::unique_ptr<AudioOutputQueue> audioQueue_;
    std::array<AudioOutputBuffer *, kBufferCount> audioQueueBuffer_{};
    std::vector<AudioOutputBuffer *> spare_; // empty, waiting for packets behind the reader's parked one
    bool started_ = false;
    std::atomic<std::int64_t> state_ = kSetUp;
    std::mutex decodeLock_;
};

// Makes every reader opened from now on play its sound through an AudioStreamer.
void installAudioPlayer();

} // namespace camera
