/*
 * Stands in for the player's output queue and measures sound handed to an output device.
 * RecordingQueues::factory() builds queues that append to lists the factory object owns, so that
 * object must outlive them and the factory. PcmRecorder gathers first-channel samples through a
 * static capture hook, under a lock because pieces may arrive on other threads. The tone and gap
 * measures cut samples into fixed windows and judge each by its RMS level.
 */
#include "AudioTestSupport.h"

#include "camera/audio/OutputDevice.h"

#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

using namespace camera;

RecordingQueue::RecordingQueue(QStringList &calls, std::vector<Sent> &sent, const Script &script,
                               AudioQueueOutputCallback callback, void *userData)
    : calls_(calls)
    , sent_(sent)
    , script_(script)
    , callback_(callback)
    , userData_(userData)
{
}

QueueStatus RecordingQueue::addPropertyListener(std::uint32_t propertyId, AudioQueuePropertyListener listener,
                                                void *userData)
{
    calls_ << QStringLiteral("listener %1").arg(propertyId == kAudioQueueProperty_IsRunning ? "aqrn" : "other");
    listener_ = listener;
    listenerData_ = userData;
    return script_.listener;
}

QueueStatus RecordingQueue::allocateBufferWithPacketDescriptions(std::uint32_t bytesCapacity,
                                                                 std::uint32_t packetDescriptionCapacity,
                                                                 AudioOutputBuffer **buffer)
{
    calls_ << QStringLiteral("allocate %1/%2").arg(bytesCapacity).arg(packetDescriptionCapacity);
    // buffers_.size() is the index of the allocation under way. A failure stores nothing, so the
    // index stays and each later allocation fails too; the default of -1 matches none.
    if (int(buffers_.size()) == script_.failAllocation)
        return queue_error::kInvalidParameter;
    buffers_.push_back(std::make_unique<AudioBufferStorage>(bytesCapacity, packetDescriptionCapacity));
    *buffer = buffers_.back().get();
    return 0;
}

QueueStatus RecordingQueue::enqueueBuffer(AudioOutputBuffer *buffer)
{
    const int index = indexOf(buffer);
    calls_ << QStringLiteral("enqueue %1").arg(index);
    if (script_.enqueue != 0)
        return script_.enqueue;
    // Descriptions and data are copied, since the player may refill the buffer once it is given
    // back.
    sent_.push_back({index,
                     {buffer->packetDescriptions, buffer->packetDescriptions + buffer->packetDescriptionCount},
                     QByteArray(static_cast<const char *>(buffer->audioData), buffer->audioDataByteSize)});
    return 0;
}

QueueStatus RecordingQueue::start()
{
    calls_ << QStringLiteral("start");
    // Starting sets the state without calling the listener; a test does that through
    // reportRunning().
    if (script_.start == 0)
        running_ = 1;
    return script_.start;
}

QueueStatus RecordingQueue::stop(bool immediate)
{
    calls_ << (immediate ? QStringLiteral("stop now") : QStringLiteral("stop after played"));
    return 0;
}

QueueStatus RecordingQueue::pause()
{
    calls_ << QStringLiteral("pause");
    return 0;
}

QueueStatus RecordingQueue::reset()
{
    calls_ << QStringLiteral("reset");
    return 0;
}

QueueStatus RecordingQueue::getProperty(std::uint32_t propertyId, void *data, std::uint32_t *dataSize)
{
    if (propertyId != kAudioQueueProperty_IsRunning || *dataSize != sizeof running_)
        return queue_error::kInvalidProperty;
    *static_cast<std::uint32_t *>(data) = running_;
    return 0;
}

QueueStatus RecordingQueue::freeBuffer(AudioOutputBuffer *buffer)
{
    calls_ << QStringLiteral("free %1").arg(indexOf(buffer));
    return 0;
}

QueueStatus RecordingQueue::dispose()
{
    calls_ << QStringLiteral("dispose");
    return 0;
}

void RecordingQueue::giveBack(int buffer) { callback_(userData_, this, buffers_.at(buffer).get()); }

void RecordingQueue::reportRunning(std::uint32_t running)
{
    // The state changes first, so a listener that asks getProperty() sees the new value. A
    // listener must have been added before.
    running_ = running;
    listener_(listenerData_, this, kAudioQueueProperty_IsRunning);
}

int RecordingQueue::indexOf(const AudioOutputBuffer *buffer) const
{
    for (std::size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i].get() == buffer)
            return int(i);
    return -1;
}

AudioQueueFactory RecordingQueues::factory()
{
    return [this](const AudioStreamBasicDescription &description, AudioQueueOutputCallback callback,
                  void *userData, std::unique_ptr<AudioOutputQueue> &queue) {
        // The attempt and its format are noted even when the script makes creation fail; queue is
        // then left alone.
        calls << QStringLiteral("create");
        descriptions.push_back(description);
        if (script.create != 0)
            return script.create;
        auto made = std::make_unique<RecordingQueue>(calls, sent, script, callback, userData);
        last = made.get();
        queue = std::move(made);
        return QueueStatus(0);
    };
}

PcmRecorder::PcmRecorder()
{
    const std::thread::id testThread = std::this_thread::get_id();
    OutputDevice::setPcmCapture([this, testThread](const QAudioFormat &format, QByteArrayView pcm, qint64) {
        const std::vector<float> more = firstChannel(format, pcm.data(), pcm.size());
        const std::lock_guard guard(lock_);
        rate_ = format.sampleRate();
        samples_.insert(samples_.end(), more.begin(), more.end());
        onTestThread_ = onTestThread_ || std::this_thread::get_id() == testThread;
        threads_.insert(int(gettid()));
    });
}

// The hook holds this recorder's address, so it must go before the members do.
PcmRecorder::~PcmRecorder() { OutputDevice::setPcmCapture(nullptr); }

double PcmRecorder::seconds() const
{
    const std::lock_guard guard(lock_);
    return rate_ ? double(samples_.size()) / rate_ : 0.0;
}

qint64 PcmRecorder::frames() const
{
    const std::lock_guard guard(lock_);
    return qint64(samples_.size());
}

std::vector<float> PcmRecorder::samples() const
{
    const std::lock_guard guard(lock_);
    return samples_;
}

int PcmRecorder::sampleRate() const
{
    const std::lock_guard guard(lock_);
    return rate_;
}

bool PcmRecorder::onTestThread() const
{
    const std::lock_guard guard(lock_);
    return onTestThread_;
}

bool PcmRecorder::soundThreadRuns() const
{
    const std::lock_guard guard(lock_);
    // Linux lists each live thread of the process under /proc/self/task, so a missing entry means
    // the thread has ended.
    return std::any_of(threads_.begin(), threads_.end(), [](int thread) {
        return QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(thread));
    });
}

std::vector<float> firstChannel(const QAudioFormat &format, const char *data, qint64 size)
{
    std::vector<float> samples;
    const int frameBytes = format.bytesPerFrame();
    // An invalid format has 0 bytes a frame, which would divide by zero and never advance the
    // loop.
    if (frameBytes <= 0)
        return samples;
    samples.reserve(std::size_t(size / frameBytes));
    // Each step reads the sample at the frame's start, which is the first channel; an incomplete
    // last frame is dropped.
    for (qint64 at = 0; at + frameBytes <= size; at += frameBytes)
        samples.push_back(format.normalizedSampleValue(data + at));
    return samples;
}

double rms(const std::vector<float> &samples, std::size_t from, std::size_t to)
{
    // The default end of SIZE_MAX becomes the sample count here; an empty range counts as silence.
    to = std::min(to, samples.size());
    if (from >= to)
        return 0.0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from));
}

namespace {

constexpr int kWindowsPerSecond = 20; // 440 Hz then fills a window with a whole number of periods

// The power at `frequency` in the window, as a share of the window's power.
double windowShare(const float *x, std::size_t n, int rate, double frequency)
{
    // Goertzel's algorithm: a two-step recurrence yields the power at one frequency without a full
    // Fourier transform.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
    double s1 = 0;
    double s2 = 0;
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double s0 = x[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
        total += double(x[i]) * x[i];
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A pure tone of amplitude 1 over 400 samples gives power 200 * 200 = 40000 and total 200, and
    // 200 * 400 / 2 = 40000 makes the share 1. Pure silence gives 0 rather than a division by
    // zero.
    return total > 0 ? power / (total * double(n) / 2) : 0.0;
}

} // namespace

double toneShare(const std::vector<float> &samples, int rate, double frequency, double loud)
{
    const std::size_t window = std::size_t(rate / kWindowsPerSecond);
    std::vector<double> shares;
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window)
        if (rms(samples, at, at + window) > loud)
            shares.push_back(windowShare(samples.data() + at, window, rate, frequency));
    if (shares.empty())
        return 0.0;
    // Only the middle element needs its sorted place. With 4 shares that is index 2, the upper of
    // the two middle ones.
    std::nth_element(shares.begin(), shares.begin() + long(shares.size() / 2), shares.end());
    return shares[shares.size() / 2];
}

double loudSeconds(const std::vector<float> &samples, int rate, double loud)
{
    const std::size_t window = std::size_t(rate / kWindowsPerSecond);
    int count = 0;
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window)
        count += rms(samples, at, at + window) > loud ? 1 : 0;
    return double(count) / kWindowsPerSecond;
}

Gap longestGap(const std::vector<float> &samples, int rate, double loud, double quiet)
{
    constexpr double kWindowSeconds = 0.01;
    const std::size_t window = std::size_t(rate * kWindowSeconds);
    std::vector<double> levels;
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window)
        levels.push_back(rms(samples, at, at + window));
    const auto first = std::find_if(levels.begin(), levels.end(), [loud](double l) { return l > loud; });
    // base() gives the position just past the last loud window. When none is loud, first is the
    // end and last the beginning, so the loop does not run and the gap stays 0.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), [loud](double l) { return l > loud; }).base();
    Gap longest;
    int run = 0;
    int longGaps = 0;
    for (auto it = first; it < last; ++it) {
        run = *it < quiet ? run + 1 : 0;
        // Equality counts each gap once, when it reaches 5 windows of 10 ms; one of 4 windows, 40
        // ms, is not counted.
        longGaps += run == 5 ? 1 : 0; // just past 40 ms
        // Quiet windows 10 to 12 after the first loud one give, at 12, run 3: 0.03 s long,
        // starting at (12 + 1 - 3) * 0.01 = 0.1 s. Of equal gaps the earlier one is kept.
        if (run * kWindowSeconds > longest.seconds)
            longest = {run * kWindowSeconds, double(it - first + 1 - run) * kWindowSeconds};
    }
    longest.longerThan40ms = longGaps;
    return longest;
}
