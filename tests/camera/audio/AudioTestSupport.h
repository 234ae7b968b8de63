#pragma once
/** @brief Shared pieces of the audio tests: a recording output queue, a PCM recorder, tone measures. */

#include "camera/audio/AudioOutputQueue.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QMetaType>
#include <QStringList>

#include <memory>
#include <mutex>
#include <set>
#include <vector>

// An output queue that plays nothing: it writes every call into `calls` ("start", "enqueue 0", ...),
// keeps a copy of each enqueued buffer and gives the statuses a test chose. The test plays the queue's
// thread: giveBack() and reportRunning() call the player's callbacks.
class RecordingQueue : public camera::AudioOutputQueue
{
public:
    struct Sent
    {
        int buffer; // index in allocation order
        std::vector<camera::AudioStreamPacketDescription> packets;
        QByteArray data;
    };
    struct Script
    {
        camera::QueueStatus create = 0;
        camera::QueueStatus listener = 0;
        int failAllocation = -1; // index of the first allocation that fails
        camera::QueueStatus start = 0;
        camera::QueueStatus enqueue = 0;
    };

    RecordingQueue(QStringList &calls, std::vector<Sent> &sent, const Script &script,
                   camera::AudioQueueOutputCallback callback, void *userData);

    camera::QueueStatus addPropertyListener(std::uint32_t propertyId, camera::AudioQueuePropertyListener listener,
                                            void *userData) override;
    camera::QueueStatus allocateBufferWithPacketDescriptions(std::uint32_t bytesCapacity,
                                                             std::uint32_t packetDescriptionCapacity,
                                                             camera::AudioOutputBuffer **buffer) override;
    camera::QueueStatus enqueueBuffer(camera::AudioOutputBuffer *buffer) override;
    camera::QueueStatus start() override;
    camera::QueueStatus stop(bool immediate) override;
    camera::QueueStatus pause() override;
    camera::QueueStatus reset() override;
    camera::QueueStatus getProperty(std::uint32_t propertyId, void *data, std::uint32_t *dataSize) override;
    camera::QueueStatus freeBuffer(camera::AudioOutputBuffer *buffer) override;
    camera::QueueStatus dispose() override;

    void giveBack(int buffer);
    void reportRunning(std::uint32_t running);
    camera::AudioOutputBuffer *buffer(int index) const { return buffers_.at(index).get(); }

private:
    int indexOf(const camera::AudioOutputBuffer *buffer) const;

    QStringList &calls_;
    std::vector<Sent> &sent_;
    const Script script_;
    const camera::AudioQueueOutputCallback callback_;
    void *const userData_;
    camera::AudioQueuePropertyListener listener_ = nullptr;
    void *listenerData_ = nullptr;
    std::uint32_t running_ = 0;
    std::vector<std::unique_ptr<camera::AudioBufferStorage>> buffers_;
};

// Makes RecordingQueues that share one call list; `last` is the newest (none once the player dropped it).
class RecordingQueues
{
public:
    camera::AudioQueueFactory factory();

    RecordingQueue::Script script;
    QStringList calls;
    std::vector<RecordingQueue::Sent> sent;
    std::vector<camera::AudioStreamBasicDescription> descriptions;
    RecordingQueue *last = nullptr;
};

// Records the sound the output queues hand to a device (its first channel, as floats) while it lives.
class PcmRecorder
{
public:
    PcmRecorder();
    ~PcmRecorder();
    PcmRecorder(const PcmRecorder &) = delete;
    PcmRecorder &operator=(const PcmRecorder &) = delete;

    double seconds() const;
    qint64 frames() const;
    std::vector<float> samples() const;
    int sampleRate() const;
    bool onTestThread() const; // whether any piece arrived on the thread that made the recorder
    // Whether a thread that handed sound over still runs: an output queue's thread ends with the queue.
    bool soundThreadRuns() const;

private:
    mutable std::mutex lock_;
    std::vector<float> samples_;
    int rate_ = 0;
    bool onTestThread_ = false;
    std::set<int> threads_; // kernel thread ids
};

// First channel of interleaved PCM, as floats from -1 to 1.
std::vector<float> firstChannel(const QAudioFormat &format, const char *data, qint64 size);
double rms(const std::vector<float> &samples, std::size_t from = 0, std::size_t to = SIZE_MAX);
// How much of the loud sound is a tone of `frequency`: the median, over the windows of 1/20 s louder
// than `loud`, of the tone's share of the window's power (1 for a pure tone, near 0 for other sound).
// 0 when no window is loud.
double toneShare(const std::vector<float> &samples, int rate, double frequency, double loud);
// Seconds of windows louder than `loud`.
double loudSeconds(const std::vector<float> &samples, int rate, double loud);
// The longest span quieter than `quiet` between the first and the last window louder than `loud` (a gap
// in sound that should be whole): its length and where it starts after the first loud window, in seconds
// to 10 ms.
struct Gap
{
    double seconds = 0;
    double at = 0;
    int longerThan40ms = 0; // how many gaps in all were longer than 40 ms
};
Gap longestGap(const std::vector<float> &samples, int rate, double loud, double quiet);

Q_DECLARE_METATYPE(camera::AudioStreamBasicDescription)
