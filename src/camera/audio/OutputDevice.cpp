#include "OutputDevice.h"

#include "Log.h"
#include "SoundMute.h"

#include <QAudioSink>

#include <algorithm>
#include <mutex>

namespace camera {
namespace {

// Enough to ride out a late packet or a busy moment, little enough that the sound keeps up with the
// picture.
constexpr qint64 kDeviceBufferUs = 200000;
// A device that has taken nothing new for its whole buffer and this much more has played it all,
// even if it never says so.
constexpr qint64 kDrainSlackMs = 100;
// What a common sound device takes, so that the sound is converted the same way without one.
constexpr int kClockSampleRate = 48000;
constexpr int kClockChannels = 2;

std::mutex &captureLock()
{
    static std::mutex lock;
    return lock;
}

OutputDevice::PcmCapture &capture()
{
    static OutputDevice::PcmCapture hook;
    return hook;
}

QAudioFormat clockFormat()
{
    QAudioFormat format;
    format.setSampleRate(kClockSampleRate);
    format.setChannelCount(kClockChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

void OutputDevice::setPcmCapture(PcmCapture hook)
{
    const std::lock_guard guard(captureLock());
    capture() = std::move(hook);
}

std::unique_ptr<OutputDevice> OutputDevice::open(const QAudioDevice &device)
{
    if (!device.isNull()) {
        if (auto sink = SinkDevice::open(device)) {
            qCInfo(lcAudio, "audio output: %s", qUtf8Printable(device.description()));
            return sink;
        }
    }
    qCInfo(lcAudio, "no sound device: audio keeps time without playing");
    return openClock();
}

std::unique_ptr<OutputDevice> OutputDevice::openClock() { return std::make_unique<ClockDevice>(); }

// Muted, the device takes silence of the same length: the sound keeps its time.
qint64 OutputDevice::write(const char *data, qint64 size)
{
    const int frameBytes = format_.bytesPerFrame();
    size -= size % frameBytes;
    thread_local QByteArray silence;
    if (soundMuted().load() && size > 0) {
        const char zero = format_.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        if (silence.size() < size || silence.front() != zero)
            silence.fill(zero, size);
        data = silence.constData();
    }
    const std::lock_guard guard(captureLock());
    const qint64 held = capture() && size > 0 ? heldBytes() : 0;
    const qint64 taken = size > 0 ? take(data, size) : 0;
    if (taken > 0 && capture())
        capture()(format_, QByteArrayView(data, taken), format_.durationForBytes(qint32(held)));
    return taken;
}

std::unique_ptr<SinkDevice> SinkDevice::open(const QAudioDevice &device)
{
    const QAudioFormat format = device.preferredFormat();
    if (!format.isValid())
        return nullptr;
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(kDeviceBufferUs));
    // Without a sound server start() fails at once, with no state change to wait for.
    QIODevice *input = sink->start();
    if (!input || sink->error() != QAudio::NoError)
        return nullptr;
    return std::unique_ptr<SinkDevice>(new SinkDevice(format, std::move(sink), input));
}

SinkDevice::SinkDevice(const QAudioFormat &format, std::unique_ptr<QAudioSink> sink, QIODevice *input)
    : OutputDevice(format)
    , sink_(std::move(sink))
    , input_(input)
{
    sinceWrite_.start();
}

// Closing drops what the device still holds, so the sound ends with the stop.
SinkDevice::~SinkDevice()
{
    sink_->reset();
    sink_->stop();
}

qint64 SinkDevice::bytesFree() { return sink_->bytesFree(); }
qint64 SinkDevice::bufferBytes() const { return sink_->bufferSize(); }

qint64 SinkDevice::take(const char *data, qint64 size)
{
    const qint64 taken = input_->write(data, size);
    if (taken > 0) {
        sinceWrite_.start();
        heldAtWrite_ = OutputDevice::heldBytes();
    }
    return std::max<qint64>(taken, 0);
}

// The sound server tells the room it has as it reads: a device given nothing for a while may still say
// it is as full as it was then. It holds no more than it had at the last write less what played since.
qint64 SinkDevice::heldBytes()
{
    const qint64 played = format().bytesForDuration(sinceWrite_.nsecsElapsed() / 1000);
    return std::clamp<qint64>(heldAtWrite_ - played, 0, OutputDevice::heldBytes());
}

bool SinkDevice::drained()
{
    return sink_->state() == QAudio::IdleState || sink_->bytesFree() >= sink_->bufferSize()
           || sinceWrite_.hasExpired(kDeviceBufferUs / 1000 + kDrainSlackMs);
}

void SinkDevice::suspend() { sink_->suspend(); }
void SinkDevice::resume() { sink_->resume(); }

// Qt tells the sink of a lost server through the UI thread's event loop, which may be busy for a while;
// the dead stream itself has no writable size, which it gives as -1.
bool SinkDevice::lost() const
{
    return sink_->bytesFree() < 0 || sink_->error() == QAudio::FatalError || sink_->error() == QAudio::IOError
           || (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError);
}

ClockDevice::ClockDevice()
    : OutputDevice(clockFormat())
    , capacity_(format().bytesForDuration(kDeviceBufferUs))
{
    clock_.start();
}

qint64 ClockDevice::bytesFree()
{
    advance();
    return capacity_ - (written_ - played_);
}

qint64 ClockDevice::take(const char *, qint64 size)
{
    const qint64 taken = std::min(size, bytesFree());
    written_ += taken;
    return taken;
}

bool ClockDevice::drained()
{
    advance();
    return played_ == written_;
}

void ClockDevice::suspend()
{
    advance();
    suspended_ = true;
}

void ClockDevice::resume()
{
    lastNs_ = clock_.nsecsElapsed();
    suspended_ = false;
}

// Plays what the elapsed time allows; a device with nothing to play plays silence, which is not
// made up later.
void ClockDevice::advance()
{
    const qint64 now = clock_.nsecsElapsed();
    if (suspended_) {
        lastNs_ = now;
        return;
    }
    creditNs_ += now - lastNs_;
    lastNs_ = now;
    const qint64 frameNs = 1000000000LL / format().sampleRate();
    const qint64 frames = creditNs_ / frameNs;
    creditNs_ -= frames * frameNs;
    played_ = std::min(written_, played_ + frames * format().bytesPerFrame());
    if (played_ == written_)
        creditNs_ = 0;
}

} // namespace camera
