#pragma once
/** @brief The audio output queue: decodes the enqueued packets with FFmpeg and plays them with Qt. */

#include "AudioOutputQueue.h"
#include "CallbackThread.h"

#include <QAudioDevice>
#include <QByteArray>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QTimer;
QT_END_NAMESPACE

namespace camera {

class OutputDevice;
class PacketDecoder;

// One thread of its own runs the device, the decoding and both callbacks. An enqueued buffer's bytes
// are copied at once, so the caller's memory is never read from another thread; its sound is decoded,
// converted to the device's format and handed to the device as room comes free, and the buffer goes
// back through the output callback once all its sound is with the device. Without a sound device a
// clock takes the sound at the pace a device would (see OutputDevice).
class DecodingOutputQueue final : public AudioOutputQueue
{
public:
    // Fits AudioQueueFactory. The sound device is the system's default output at this moment.
    static QueueStatus newOutput(const AudioStreamBasicDescription &description, AudioQueueOutputCallback callback,
                                 void *userData, std::unique_ptr<AudioOutputQueue> &queue);
    ~DecodingOutputQueue() override;

    QueueStatus addPropertyListener(std::uint32_t propertyId, AudioQueuePropertyListener listener,
                                    void *userData) override;
    QueueStatus allocateBufferWithPacketDescriptions(std::uint32_t bytesCapacity,
                                                     std::uint32_t packetDescriptionCapacity,
                                                     AudioOutputBuffer **buffer) override;
    QueueStatus enqueueBuffer(AudioOutputBuffer *buffer) override;
    QueueStatus start() override;
    QueueStatus stop(bool immediate) override;
    QueueStatus pause() override;
    QueueStatus reset() override;
    QueueStatus getProperty(std::uint32_t propertyId, void *data, std::uint32_t *dataSize) override;
    QueueStatus freeBuffer(AudioOutputBuffer *buffer) override;
    // Not from one of the queue's own callbacks: the thread it ends is the one they run on.
    QueueStatus dispose() override;

private:
    struct Buffer;
    struct Playing
    {
        Buffer *buffer;
        qint64 soundStart; // where the buffer's sound starts in all that was decoded since the start
        qint64 soundEnd; // and where it ends
        double playAt; // when its start should be heard; NaN: as soon as it can be
    };

    DecodingOutputQueue(AudioQueueOutputCallback callback, void *userData, const QAudioDevice &device);
    bool setUp(const AudioStreamBasicDescription &description, QueueStatus &status);
    Buffer *find(const AudioOutputBuffer *buffer) const; // with lock_ held
    QueueStatus onThread(const std::function<QueueStatus()> &job);
    void requestPump();

    // On the queue's thread:
    void pump();
    void decodePending();
    void feedDevice();
    const Playing *current() const;
    double earlySeconds(const Playing &playing) const;
    qint64 dueBytes() const;
    // How far late sound may be and still go as it is (see kSyncSlackSeconds).
    double slack() const;
    qint64 lateBytes() const;
    void returnHandedBuffers();
    void finishStopWhenPlayed();
    void replaceLostDevice();
    QueueStatus startHere();
    void stopHere();
    void pauseHere();
    void dropEnqueued();
    QueueStatus freeHere(AudioOutputBuffer *buffer);
    void setRunning(bool running);

    const AudioQueueOutputCallback callback_;
    void *const userData_;
    const QAudioDevice device_;
    CallbackThread thread_;

    // What callers' threads share with the queue's thread.
    mutable std::mutex lock_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
    std::deque<Buffer *> pending_; // enqueued, not yet decoded
    std::vector<std::pair<AudioQueuePropertyListener, void *>> listeners_;
    bool stopWhenPlayed_ = false;
    bool disposed_ = false;
    std::atomic<std::uint32_t> isRunning_ = 0;
    std::atomic<bool> pumpPosted_ = false;

    // The queue's thread only.
    std::unique_ptr<PacketDecoder> decoder_;
    std::unique_ptr<OutputDevice> output_;
    std::unique_ptr<QTimer> pumpTimer_;
    QByteArray pcm_; // decoded sound in the device's format, from pcmRead_ on not yet handed over
    qsizetype pcmRead_ = 0;
    std::deque<Playing> playing_;
    qint64 decoded_ = 0; // bytes of sound decoded since the start
    qint64 handed_ = 0; // of which this many are with the device
    bool inStep_ = false; // sound with a time has gone to the device (see slack)
    bool paused_ = false;
};

} // namespace camera
