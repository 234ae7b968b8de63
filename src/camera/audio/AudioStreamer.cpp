#include "AudioStreamer.h"

#include "DecodingOutputQueue.h"

#include "AudioPacketQueue.h"
#include "Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <cstring>
#include <limits>

namespace camera {
namespace {

// Each output buffer holds this many seconds of 8-bit samples at the description's rate, and up to
// as many packets as the stream's frames fill three seconds.
constexpr double kBufferSeconds = 3 * 0.125;
constexpr std::int64_t kDescriptionSeconds = 3;
// mu-law is telephone sound: one channel of 8-bit samples at this rate, whatever the stream says.
constexpr double kMulawSampleRate = 8000;

void outputCallback(void *userData, AudioOutputQueue *queue, AudioOutputBuffer *buffer)
{
    static_cast<AudioStreamer *>(userData)->audioQueueOutputCallback(queue, buffer);
}

void isRunningListener(void *userData, AudioOutputQueue *, std::uint32_t)
{
    static_cast<AudioStreamer *>(userData)->audioQueueIsRunningCallback();
}

const char *codecName(const AVCodecContext &context)
{
    return context.codec_descriptor ? context.codec_descriptor->name : avcodec_get_name(context.codec_id);
}

} // namespace

// No audio session to set to playback here: the sound goes to the system's default output.
std::unique_ptr<AudioStreamer> AudioStreamer::initWithStreamer(const AVCodecContext &codec, AudioPacketQueue &packets,
                                                               AudioQueueFactory queues)
{
    return std::unique_ptr<AudioStreamer>(new AudioStreamer(codec, packets, std::move(queues)));
}

std::unique_ptr<AudioStreamer> AudioStreamer::initWithStreamer(const AVCodecContext &codec, AudioPacketQueue &packets)
{
    return initWithStreamer(codec, packets, &DecodingOutputQueue::newOutput);
}

AudioStreamer::AudioStreamer(const AVCodecContext &codec, AudioPacketQueue &packets, AudioQueueFactory queues)
    : _audioCodecContext(&codec)
    , audioPacketQueue_(packets)
    , queues_(std::move(queues))
{
}

// No output callback may reach a destroyed player.
AudioStreamer::~AudioStreamer() { removeAudioQueue(); }

AudioStreamBasicDescription AudioStreamer::streamDescription(const AVCodecContext &context)
{
    AudioStreamBasicDescription description;
    description.sampleRate = context.sample_rate < 1 ? kFallbackSampleRate : context.sample_rate;
    description.formatID = kFormatUnset;
    description.formatFlags = 0;
    switch (context.codec_id) {
    case AV_CODEC_ID_PCM_MULAW:
        description.formatID = kFormatULaw;
        description.sampleRate = kMulawSampleRate;
        description.formatFlags = 0;
        description.bytesPerPacket = 1;
        description.framesPerPacket = 1;
        description.bytesPerFrame = 1;
        description.channelsPerFrame = 1;
        description.bitsPerChannel = 8;
        qCInfo(lcAudio, "found audio codec mulaw");
        break;
    case AV_CODEC_ID_MP3:
        description.formatID = kFormatMP3;
        break;
    case AV_CODEC_ID_AAC:
        description.formatID = kFormatAAC;
        description.sampleRate = context.sample_rate;
        description.formatFlags = kAacLowComplexity;
        description.bytesPerPacket = 0;
        description.framesPerPacket = static_cast<std::uint32_t>(context.frame_size);
        description.bytesPerFrame = 0;
        description.channelsPerFrame = static_cast<std::uint32_t>(context.ch_layout.nb_channels);
        description.bitsPerChannel = 0;
        description.reserved = 0;
        qCInfo(lcAudio, "audio format %s (%d) is  supported", codecName(context), int(context.codec_id));
        break;
    case AV_CODEC_ID_AC3:
        description.formatID = kFormatAC3;
        break;
    default:
        qCWarning(lcAudio, "Error: audio format '%s' (%d) is not supported", codecName(context),
                  int(context.codec_id));
        description.formatID = kFormatAC3;
        break;
    }
    return description;
}

std::uint32_t AudioStreamer::bufferByteCapacity(const AudioStreamBasicDescription &description)
{
    return static_cast<std::uint32_t>(std::max(0.0, description.sampleRate * kBufferSeconds));
}

// Kept in 64 bits and at 0 or more, where 32-bit arithmetic on odd values would overflow or divide by 0.
std::uint32_t AudioStreamer::packetDescriptionCapacity(const AVCodecContext &context)
{
    const std::int64_t divisor = std::int64_t(context.frame_size) + 1;
    if (divisor <= 0)
        return 0;
    const std::int64_t capacity = std::int64_t(context.sample_rate) * kDescriptionSeconds / divisor;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(capacity, 0, UINT32_MAX));
}

bool AudioStreamer::createAudioQueue()
{
    state_ = kSetUp;
    releaseQueue(); // one left by a start that failed
    audioStreamBasicDesc_ = streamDescription(*_audioCodecContext);
    if (queues_(audioStreamBasicDesc_, outputCallback, this, audioQueue_) != 0 || !audioQueue_) {
        audioQueue_.reset();
        qCWarning(lcAudio, "Could not create new output.");
        return false;
    }
    if (audioQueue_->addPropertyListener(kAudioQueueProperty_IsRunning, isRunningListener, this) != 0) {
        qCWarning(lcAudio, "Could not add propery listener. (kAudioQueueProperty_IsRunning)");
        return false;
    }
    allocateBuffers();
    return std::all_of(audioQueueBuffer_.begin(), audioQueueBuffer_.end(), [](auto *buffer) { return buffer; });
}

void AudioStreamer::allocateBuffers()
{
    const std::uint32_t bytes = bufferByteCapacity(audioStreamBasicDesc_);
    const std::uint32_t descriptions = packetDescriptionCapacity(*_audioCodecContext);
    for (AudioOutputBuffer *&buffer : audioQueueBuffer_) {
        if (audioQueue_->allocateBufferWithPacketDescriptions(bytes, descriptions, &buffer) != 0) {
            buffer = nullptr;
            qCWarning(lcAudio, "Could not allocate buffer.");
            return;
        }
    }
}

QueueStatus AudioStreamer::startQueue()
{
    if (started_)
        return 0;
    const QueueStatus status = audioQueue_ ? audioQueue_->start() : queue_error::kInvalidParameter;
    if (status != 0) {
        qCWarning(lcAudio, "Could not start audio queue.");
        return status;
    }
    started_ = true;
    return 0;
}

// state_ is set before the fills, not after them: the queue may hand a filled buffer back while the
// later fills run, and in any other state it would stay idle.
void AudioStreamer::_startAudio()
{
    qCInfo(lcAudio, "ready to start audio");
    if (started_) {
        if (audioQueue_)
            audioQueue_->start();
    } else {
        createAudioQueue();
        startQueue();
    }
    state_ = kPlaying;
    for (AudioOutputBuffer *buffer : audioQueueBuffer_)
        enqueueBuffer(buffer);
}

void AudioStreamer::_stopAudio()
{
    if (!started_)
        return;
    if (audioQueue_)
        audioQueue_->stop(true);
    state_ = kStopped;
    outputDropped();
}

void AudioStreamer::playAudio(QObject *) { _startAudio(); }

void AudioStreamer::pauseAudio(QObject *)
{
    if (!started_)
        return;
    state_ = kPaused;
    if (audioQueue_) {
        audioQueue_->pause();
        audioQueue_->reset();
    }
    outputDropped();
}

void AudioStreamer::removeAudioQueue()
{
    _stopAudio();
    started_ = false;
    releaseQueue();
}

// Frees the buffers and disposes of the queue; parked buffers are forgotten.
void AudioStreamer::releaseQueue()
{
    {
        const std::lock_guard fill(decodeLock_);
        emptyAudioBuffers_.clear();
        withOutput_.clear();
    }
    for (AudioOutputBuffer *&buffer : audioQueueBuffer_) {
        if (buffer && audioQueue_)
            audioQueue_->freeBuffer(buffer);
        buffer = nullptr;
    }
    if (audioQueue_)
        audioQueue_->dispose();
    audioQueue_.reset();
}

void AudioStreamer::audioQueueOutputCallback(AudioOutputQueue *, AudioOutputBuffer *buffer)
{
    {
        const std::lock_guard fill(decodeLock_);
        std::erase(withOutput_, buffer);
    }
    if (state_ == kPlaying)
        enqueueBuffer(buffer);
}

// A stopped or reset output keeps none of the buffers it was given, and gives none back.
void AudioStreamer::outputDropped()
{
    const std::lock_guard fill(decodeLock_);
    withOutput_.clear();
}

void AudioStreamer::audioQueueIsRunningCallback()
{
    std::uint32_t running = 1;
    std::uint32_t size = sizeof running;
    if (!audioQueue_ || audioQueue_->getProperty(kAudioQueueProperty_IsRunning, &running, &size) != 0 || running != 0)
        return;
    std::int64_t playing = kPlaying;
    state_.compare_exchange_strong(playing, kStopped);
    outputDropped(); // it stopped by itself
}

// A parked buffer takes the packet (and any others waiting); the rest stay parked.
void AudioStreamer::packetQueued()
{
    if (state_ != kPlaying)
        return;
    AudioOutputBuffer *parked = emptyAudioBuffer();
    if (parked)
        enqueueBuffer(parked);
}

AudioOutputBuffer *AudioStreamer::emptyAudioBuffer()
{
    const std::lock_guard fill(decodeLock_);
    return emptyAudioBuffers_.empty() ? nullptr : emptyAudioBuffers_.front();
}

// Called with decodeLock_ held.
bool AudioStreamer::packetWaiting() const
{
    return _currentPacket->size > 0 || audioPacketQueue_.count() > 0;
}

int AudioStreamer::enqueueBuffer(AudioOutputBuffer *buffer)
{
    if (!buffer)
        return 0;
    const std::lock_guard fill(decodeLock_);
    // The output reads a buffer's bytes until it gives the buffer back: it is not touched meanwhile.
    if (std::find(withOutput_.begin(), withOutput_.end(), buffer) != withOutput_.end())
        return queue_error::kBufferEnqueuedTwice;
    buffer->audioDataByteSize = 0;
    buffer->packetDescriptionCount = 0;
    buffer->playAt = std::numeric_limits<double>::quiet_NaN();
    if (!packetWaiting()) {
        park(buffer);
        return 0;
    }
    std::erase(emptyAudioBuffers_, buffer);
    packPackets(*buffer);
    if (buffer->packetDescriptionCount > 0) {
        const QueueStatus status = audioQueue_->enqueueBuffer(buffer);
        if (status != 0)
            qCWarning(lcAudio, "Could not enqueue buffer.");
        else
            withOutput_.push_back(buffer);
        return status;
    }
    audioQueue_->stop(false); // nothing fitted
    return 0;
}

// Buffers that came back while no packet waited wait here, each for a later packet, in the order they
// came. Called with decodeLock_ held.
void AudioStreamer::park(AudioOutputBuffer *buffer)
{
    if (std::find(emptyAudioBuffers_.begin(), emptyAudioBuffers_.end(), buffer) == emptyAudioBuffers_.end())
        emptyAudioBuffers_.push_back(buffer);
}

// The current packet, else the queue's front moved into it; empty (size 0) when none waits. Called
// with decodeLock_ held.
AVPacket *AudioStreamer::readPacket()
{
    if (_currentPacket->size > 0)
        return _currentPacket.get();
    if (AudioPacketQueue::Entry front = audioPacketQueue_.takeFront(); front.packet) {
        av_packet_move_ref(_currentPacket.get(), front.packet.get());
        currentPlayAt_ = front.playAt;
    }
    return _currentPacket.get();
}

// A packet that does not fit stays current, for the next fill. Each packet's bytes are copied once,
// here: the output decodes them from the buffer. Called with decodeLock_ held.
void AudioStreamer::packPackets(AudioOutputBuffer &buffer)
{
    while (buffer.packetDescriptionCount < buffer.packetDescriptionCapacity) {
        AVPacket *packet = readPacket();
        const auto size = static_cast<std::uint32_t>(packet->size);
        if (size == 0 || buffer.audioDataBytesCapacity - buffer.audioDataByteSize < size)
            break;
        if (buffer.packetDescriptionCount == 0)
            buffer.playAt = currentPlayAt_;
        std::memcpy(static_cast<std::uint8_t *>(buffer.audioData) + buffer.audioDataByteSize, packet->data, size);
        AudioStreamPacketDescription &description = buffer.packetDescriptions[buffer.packetDescriptionCount];
        description.startOffset = buffer.audioDataByteSize;
        description.variableFramesInPacket = static_cast<std::uint32_t>(_audioCodecContext->frame_size);
        description.dataByteSize = size;
        buffer.audioDataByteSize += size;
        ++buffer.packetDescriptionCount;
        av_packet_unref(packet);
    }
}

} // namespace camera
