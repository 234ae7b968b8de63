#pragma once
/** @brief Plays a camera stream's audio: packs the reader's queued audio packets into output buffers,
 *  undecoded. */

#include "AudioOutputQueue.h"

#include "AudioPlayer.h"
#include "camera/ffmpeg/FFmpeg.h"

#include <QObject>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace camera {

// Runs on its reader's thread (the camera stream's), except the output callback and the is-running
// listener, which run on the output queue's thread. decodeLock_ keeps buffer fills apart and guards
// the current packet and where each buffer is (parked, with the output); inside a fill the packet
// queue's lock comes second.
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

    // The player of the packets queued in `packets` for the open audio decoder context `codec` (both
    // outlive the player); `queues` makes its output queue.
    static std::unique_ptr<AudioStreamer> initWithStreamer(const AVCodecContext &codec, AudioPacketQueue &packets,
                                                           AudioQueueFactory queues);
    static std::unique_ptr<AudioStreamer> initWithStreamer(const AVCodecContext &codec, AudioPacketQueue &packets);
    ~AudioStreamer() override;
    AudioStreamer(const AudioStreamer &) = delete;
    AudioStreamer &operator=(const AudioStreamer &) = delete;

    void _startAudio() override;
    void _stopAudio() override;
    void packetQueued() override;
    // Fills `buffer` with the waiting packets and hands it to the output, or parks it until a packet
    // comes; 0 on success.
    int enqueueBuffer(AudioOutputBuffer *buffer);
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
    // The parked buffer the next packet goes into; none while none waits.
    AudioOutputBuffer *emptyAudioBuffer();

private:
    AudioStreamer(const AVCodecContext &codec, AudioPacketQueue &packets, AudioQueueFactory queues);
    void allocateBuffers();
    bool packetWaiting() const;
    AVPacket *readPacket();
    void park(AudioOutputBuffer *buffer);
    void packPackets(AudioOutputBuffer &buffer);
    void releaseQueue();
    void outputDropped();

    const AVCodecContext *_audioCodecContext;
    AudioPacketQueue &audioPacketQueue_;
    // The packet being packed: one that did not fit into the last buffer waits here for the next.
    ff::PacketPtr _currentPacket = ff::makePacket();
    double currentPlayAt_ = 0; // when _currentPacket's sound should be heard (see AudioPacketQueue::Entry)
    const AudioQueueFactory queues_;
    AudioStreamBasicDescription audioStreamBasicDesc_;
    std::unique_ptr<AudioOutputQueue> audioQueue_;
    std::array<AudioOutputBuffer *, kBufferCount> audioQueueBuffer_{};
    std::vector<AudioOutputBuffer *> emptyAudioBuffers_; // parked: empty, each waiting for a later packet
    std::vector<AudioOutputBuffer *> withOutput_; // enqueued and not yet given back
    bool started_ = false;
    std::atomic<std::int64_t> state_ = kSetUp;
    std::mutex decodeLock_;
};

} // namespace camera
