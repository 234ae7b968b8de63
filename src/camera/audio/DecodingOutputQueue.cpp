#include "DecodingOutputQueue.h"

#include "OutputDevice.h"
#include "PacketDecoder.h"

#include "Log.h"
#include "PresentationClock.h"

#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace camera {
namespace {

// Well inside the device's buffer, so it never runs dry between two feeds.
constexpr int kPumpIntervalMs = 10;
// Sound this little early goes as it is, and this little late until sound with a time has gone to the
// device, so the sound starts in step (sound played at once before the first picture does not set where it
// stands). Once it flows in step, late sound is skipped only beyond the larger slack: the pictures' clock
// still wanders a little, and skipping for that would cut the sound without bringing it closer.
constexpr double kSyncSlackSeconds = 0.02;
constexpr double kFlowingSlackSeconds = 0.06;
constexpr double kMaxWaitSeconds = 1.0;

QueueStatus checkPackets(const AudioOutputBuffer &buffer)
{
    if (buffer.packetDescriptionCount == 0)
        return queue_error::kBufferEmpty;
    if (buffer.packetDescriptionCount > buffer.packetDescriptionCapacity
        || buffer.audioDataByteSize > buffer.audioDataBytesCapacity)
        return queue_error::kInvalidParameter;
    for (std::uint32_t i = 0; i < buffer.packetDescriptionCount; ++i) {
        const AudioStreamPacketDescription &packet = buffer.packetDescriptions[i];
        if (packet.startOffset < 0 || packet.startOffset + packet.dataByteSize > buffer.audioDataByteSize)
            return queue_error::kBufferEmpty;
    }
    return 0;
}

} // namespace

// A caller's buffer. While it is in flight the caller leaves it alone, and the queue's thread decodes
// its packets where they are.
struct DecodingOutputQueue::Buffer : AudioBufferStorage
{
    using AudioBufferStorage::AudioBufferStorage;

    bool inFlight = false; // enqueued and not yet back; under the queue's lock
};

QueueStatus DecodingOutputQueue::newOutput(const AudioStreamBasicDescription &description,
                                           AudioQueueOutputCallback callback, void *userData,
                                           std::unique_ptr<AudioOutputQueue> &queue)
{
    queue.reset();
    if (!callback)
        return queue_error::kInvalidParameter;
    // Asked here, on the caller's thread, so that Qt sets its sound system up there and not on a
    // queue's thread that ends with the queue.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::unique_ptr<DecodingOutputQueue> made(new DecodingOutputQueue(callback, userData, device));
    QueueStatus status = queue_error::kNoThread;
    DecodingOutputQueue *raw = made.get();
    raw->thread_.start([raw, &description, &status] { return raw->setUp(description, status); });
    if (status == 0)
        queue = std::move(made);
    return status;
}

DecodingOutputQueue::DecodingOutputQueue(AudioQueueOutputCallback callback, void *userData,
                                         const QAudioDevice &device)
    : callback_(callback)
    , userData_(userData)
    , device_(device)
{
}

DecodingOutputQueue::~DecodingOutputQueue() { dispose(); }

bool DecodingOutputQueue::setUp(const AudioStreamBasicDescription &description, QueueStatus &status)
{
    decoder_ = PacketDecoder::create(description, status);
    if (!decoder_)
        return false;
    pumpTimer_ = std::make_unique<QTimer>();
    pumpTimer_->setInterval(kPumpIntervalMs);
    QObject::connect(pumpTimer_.get(), &QTimer::timeout, [this] { pump(); });
    return true;
}

QueueStatus DecodingOutputQueue::addPropertyListener(std::uint32_t propertyId, AudioQueuePropertyListener listener,
                                                     void *userData)
{
    if (propertyId != kAudioQueueProperty_IsRunning)
        return queue_error::kInvalidProperty;
    if (!listener)
        return queue_error::kInvalidParameter;
    const std::lock_guard guard(lock_);
    if (disposed_)
        return queue_error::kDisposed;
    listeners_.emplace_back(listener, userData);
    return 0;
}

QueueStatus DecodingOutputQueue::allocateBufferWithPacketDescriptions(std::uint32_t bytesCapacity,
                                                                      std::uint32_t packetDescriptionCapacity,
                                                                      AudioOutputBuffer **buffer)
{
    if (!buffer)
        return queue_error::kInvalidParameter;
    const std::lock_guard guard(lock_);
    if (disposed_)
        return queue_error::kDisposed;
    buffers_.push_back(std::make_unique<Buffer>(bytesCapacity, packetDescriptionCapacity));
    *buffer = buffers_.back().get();
    return 0;
}

DecodingOutputQueue::Buffer *DecodingOutputQueue::find(const AudioOutputBuffer *buffer) const
{
    const auto found = std::find_if(buffers_.begin(), buffers_.end(),
                                    [buffer](const auto &own) { return own.get() == buffer; });
    return found == buffers_.end() ? nullptr : found->get();
}

QueueStatus DecodingOutputQueue::enqueueBuffer(AudioOutputBuffer *buffer)
{
    {
        const std::lock_guard guard(lock_);
        if (disposed_)
            return queue_error::kDisposed;
        Buffer *own = find(buffer);
        if (!own)
            return queue_error::kInvalidBuffer;
        if (own->inFlight)
            return queue_error::kBufferEnqueuedTwice;
        if (const QueueStatus status = checkPackets(*own); status != 0)
            return status;
        own->inFlight = true;
        pending_.push_back(own);
    }
    requestPump();
    return 0;
}

QueueStatus DecodingOutputQueue::onThread(const std::function<QueueStatus()> &job)
{
    {
        const std::lock_guard guard(lock_);
        if (disposed_)
            return queue_error::kDisposed;
    }
    QueueStatus status = queue_error::kDisposed;
    thread_.call([&status, &job] { status = job(); });
    return status;
}

QueueStatus DecodingOutputQueue::start()
{
    return onThread([this] { return startHere(); });
}

QueueStatus DecodingOutputQueue::stop(bool immediate)
{
    if (immediate)
        return onThread([this] {
            stopHere();
            return QueueStatus(0);
        });
    {
        const std::lock_guard guard(lock_);
        if (disposed_)
            return queue_error::kDisposed;
        stopWhenPlayed_ = true;
    }
    requestPump();
    return 0;
}

QueueStatus DecodingOutputQueue::pause()
{
    return onThread([this] {
        pauseHere();
        return QueueStatus(0);
    });
}

QueueStatus DecodingOutputQueue::reset()
{
    return onThread([this] {
        dropEnqueued();
        return QueueStatus(0);
    });
}

QueueStatus DecodingOutputQueue::getProperty(std::uint32_t propertyId, void *data, std::uint32_t *dataSize)
{
    if (propertyId != kAudioQueueProperty_IsRunning)
        return queue_error::kInvalidProperty;
    if (!data || !dataSize || *dataSize < sizeof(std::uint32_t))
        return queue_error::kInvalidParameter;
    *static_cast<std::uint32_t *>(data) = isRunning_;
    *dataSize = sizeof(std::uint32_t);
    return 0;
}

QueueStatus DecodingOutputQueue::freeBuffer(AudioOutputBuffer *buffer)
{
    return onThread([this, buffer] { return freeHere(buffer); });
}

QueueStatus DecodingOutputQueue::dispose()
{
    if (thread_.isCurrent())
        return queue_error::kInvalidParameter;
    {
        const std::lock_guard guard(lock_);
        if (disposed_)
            return queue_error::kDisposed;
        disposed_ = true;
    }
    thread_.stop([this] {
        dropEnqueued();
        pumpTimer_.reset();
        output_.reset();
        decoder_.reset();
        isRunning_ = 0; // no listener is told: nothing is called once dispose has begun
    });
    const std::lock_guard guard(lock_);
    pending_.clear();
    buffers_.clear();
    return 0;
}

void DecodingOutputQueue::requestPump()
{
    if (pumpPosted_.exchange(true))
        return;
    const bool posted = thread_.post([this] {
        pumpPosted_ = false;
        pump();
    });
    if (!posted)
        pumpPosted_ = false;
}

void DecodingOutputQueue::pump()
{
    if (!output_ || paused_)
        return;
    if (output_->lost())
        replaceLostDevice();
    decodePending();
    feedDevice();
    returnHandedBuffers();
    finishStopWhenPlayed();
}

void DecodingOutputQueue::decodePending()
{
    for (;;) {
        Buffer *buffer = nullptr;
        {
            const std::lock_guard guard(lock_);
            if (pending_.empty())
                return;
            buffer = pending_.front();
            pending_.pop_front();
        }
        // In flight, so its caller does not write it now.
        const qsizetype before = pcm_.size();
        const qint64 start = decoded_;
        const auto *data = static_cast<const std::uint8_t *>(buffer->audioData);
        for (std::uint32_t i = 0; i < buffer->packetDescriptionCount; ++i) {
            const AudioStreamPacketDescription &packet = buffer->packetDescriptions[i];
            decoder_->decode(data + packet.startOffset, static_cast<int>(packet.dataByteSize), output_->format(), pcm_);
        }
        decoded_ += pcm_.size() - before;
        playing_.push_back({buffer, start, decoded_, buffer->playAt});
    }
}

void DecodingOutputQueue::feedDevice()
{
    while (pcmRead_ < pcm_.size()) {
        if (const qint64 late = std::min(lateBytes(), pcm_.size() - pcmRead_); late > 0) {
            pcmRead_ += late; // dropped as if heard, so the sound after it is heard on time
            handed_ += late;
            continue;
        }
        const Playing *playing = current();
        const bool timed = playing && !std::isnan(playing->playAt);
        const qint64 size = std::min({output_->bytesFree(), pcm_.size() - pcmRead_, dueBytes()});
        const qint64 taken = size > 0 ? output_->write(pcm_.constData() + pcmRead_, size) : 0;
        if (taken <= 0)
            break;
        pcmRead_ += taken;
        handed_ += taken;
        inStep_ = inStep_ || timed;
    }
    if (pcmRead_ == pcm_.size()) {
        pcm_.clear();
        pcmRead_ = 0;
    } else if (pcmRead_ > pcm_.size() / 2) {
        pcm_.remove(0, pcmRead_);
        pcmRead_ = 0;
    }
}

// The buffer the sound from handed_ on belongs to; none when all decoded sound is with the device.
const DecodingOutputQueue::Playing *DecodingOutputQueue::current() const
{
    const auto found = std::find_if(playing_.begin(), playing_.end(),
                                    [this](const Playing &playing) { return playing.soundEnd > handed_; });
    return found == playing_.end() ? nullptr : &*found;
}

// How much earlier than its time the sound from handed_ on would be heard if it went to the device now
// (negative: late); NaN when it has no time (see Playing::playAt).
double DecodingOutputQueue::earlySeconds(const Playing &playing) const
{
    if (std::isnan(playing.playAt))
        return playing.playAt;
    const QAudioFormat &format = output_->format();
    const qint64 held = output_->heldBytes();
    const double heardAt = PresentationClock::now() + format.durationForBytes(qint32(held)) / 1e6;
    const double due = playing.playAt + format.durationForBytes(qint32(handed_ - playing.soundStart)) / 1e6;
    return due - heardAt;
}

// How much of the sound from handed_ on may go to the device now: the rest of its buffer once the buffer's
// time has come (or when it has none), else nothing, so that sound stamped for a picture not yet shown
// waits for it; the device plays silence meanwhile. (Sound in step comes due as the device runs out, so
// the small slack costs no gap: a camera whose sound arrives early is not heard early.) A wait beyond
// kMaxWaitSeconds means stamps that do not compare (a camera that restamped one track): the sound then
// plays at once rather than not at all.
qint64 DecodingOutputQueue::dueBytes() const
{
    const Playing *playing = current();
    if (!playing)
        return 0;
    const double early = earlySeconds(*playing);
    return early > kSyncSlackSeconds && early < kMaxWaitSeconds ? 0 : playing->soundEnd - handed_;
}

// Sound that would be heard more than slack() after its picture is dropped, up to the point that
// is heard on time (within its buffer), however late: a backlog (a device that started slowly, sound held
// up on its way) costs one skip instead of trailing the picture for as long as the sound plays. (Sound
// that comes late is stamped later by the reader, and stamps that do not compare come without a time.)
qint64 DecodingOutputQueue::lateBytes() const
{
    const Playing *playing = current();
    if (!playing)
        return 0;
    const double late = -earlySeconds(*playing);
    if (!(late > slack()))
        return 0;
    const qint64 bytes = output_->format().bytesForDuration(qint64(late * 1e6));
    const int frame = std::max(1, output_->format().bytesPerFrame());
    return std::min(playing->soundEnd - handed_, bytes / frame * frame);
}

double DecodingOutputQueue::slack() const
{
    return inStep_ ? kFlowingSlackSeconds : kSyncSlackSeconds;
}

// The callback may enqueue the buffer again at once; that only adds to pending_.
void DecodingOutputQueue::returnHandedBuffers()
{
    while (!playing_.empty() && playing_.front().soundEnd <= handed_) {
        Buffer *buffer = playing_.front().buffer;
        playing_.pop_front();
        {
            const std::lock_guard guard(lock_);
            buffer->inFlight = false;
        }
        callback_(userData_, this, buffer);
    }
}

void DecodingOutputQueue::finishStopWhenPlayed()
{
    bool stopping = false;
    {
        const std::lock_guard guard(lock_);
        stopping = stopWhenPlayed_ && pending_.empty();
    }
    if (stopping && output_ && playing_.empty() && pcm_.isEmpty() && output_->drained())
        stopHere();
}

// Sound not yet handed to the lost device is dropped; its buffers come back as if it had played. The
// sound goes first: closing a Qt sink runs this thread's pending events, and with them a pump.
void DecodingOutputQueue::replaceLostDevice()
{
    qCWarning(lcAudio, "sound device lost: audio keeps time without playing");
    handed_ = decoded_;
    pcm_.clear();
    pcmRead_ = 0;
    output_ = OutputDevice::openClock();
}

QueueStatus DecodingOutputQueue::startHere()
{
    {
        const std::lock_guard guard(lock_);
        stopWhenPlayed_ = false;
    }
    if (!output_)
        output_ = OutputDevice::open(device_);
    else if (paused_)
        output_->resume();
    paused_ = false;
    pumpTimer_->start();
    setRunning(true);
    pump();
    return 0;
}

void DecodingOutputQueue::stopHere()
{
    {
        const std::lock_guard guard(lock_);
        stopWhenPlayed_ = false;
    }
    dropEnqueued();
    pumpTimer_->stop();
    output_.reset(); // ends its sound now; a pump run while the sink closes finds no device
    paused_ = false;
    setRunning(false);
}

void DecodingOutputQueue::pauseHere()
{
    if (!output_ || paused_)
        return;
    output_->suspend();
    paused_ = true;
    pumpTimer_->stop();
}

// The dropped buffers do not come back through the output callback.
void DecodingOutputQueue::dropEnqueued()
{
    {
        const std::lock_guard guard(lock_);
        for (Buffer *buffer : pending_)
            buffer->inFlight = false;
        for (const Playing &playing : playing_)
            playing.buffer->inFlight = false;
        pending_.clear();
    }
    playing_.clear();
    pcm_.clear();
    pcmRead_ = 0;
    decoded_ = 0;
    handed_ = 0;
    inStep_ = false;
    if (decoder_)
        decoder_->flush();
}

QueueStatus DecodingOutputQueue::freeHere(AudioOutputBuffer *buffer)
{
    const std::lock_guard guard(lock_);
    Buffer *own = find(buffer);
    if (!own)
        return queue_error::kInvalidBuffer;
    pending_.erase(std::remove(pending_.begin(), pending_.end(), own), pending_.end());
    std::erase_if(playing_, [own](const Playing &playing) { return playing.buffer == own; });
    std::erase_if(buffers_, [own](const auto &kept) { return kept.get() == own; });
    return 0;
}

void DecodingOutputQueue::setRunning(bool running)
{
    if (isRunning_.exchange(running ? 1 : 0) == (running ? 1U : 0U))
        return;
    std::vector<std::pair<AudioQueuePropertyListener, void *>> listeners;
    {
        const std::lock_guard guard(lock_);
        listeners = listeners_;
    }
    for (const auto &[listener, userData] : listeners)
        listener(userData, this, kAudioQueueProperty_IsRunning);
}

} // namespace camera
