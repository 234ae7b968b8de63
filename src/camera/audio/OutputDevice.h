#pragma once
/** @brief Where decoded sound goes: the sound device, or a clock that takes it as a device would. */

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArrayView>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QAudioSink;
class QIODevice;
QT_END_NAMESPACE

namespace camera {

// Lives on the output queue's thread, which must run an event loop for the sound device.
class OutputDevice
{
public:
    // Sees every piece of sound handed to a device, on the queue's thread, with how long the device
    // plays what it already held before the piece is heard; for tests and the benchmark.
    using PcmCapture = std::function<void(const QAudioFormat &format, QByteArrayView pcm, qint64 heardInUs)>;
    static void setPcmCapture(PcmCapture capture);

    // The sound device `device`, or the clock when it is none or cannot be opened.
    static std::unique_ptr<OutputDevice> open(const QAudioDevice &device);
    static std::unique_ptr<OutputDevice> openClock();

    virtual ~OutputDevice() = default;
    const QAudioFormat &format() const { return format_; }
    virtual qint64 bytesFree() = 0;
    // How many bytes the device holds when full.
    virtual qint64 bufferBytes() const = 0;
    // How many bytes it holds now, not yet heard.
    virtual qint64 heldBytes() { return std::max<qint64>(0, bufferBytes() - bytesFree()); }
    // Takes up to `size` bytes of whole frames; gives how many it took.
    qint64 write(const char *data, qint64 size);
    // Everything written has played.
    virtual bool drained() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // The device went away (its server ended, say); nothing written now is heard.
    virtual bool lost() const { return false; }

protected:
    explicit OutputDevice(const QAudioFormat &format)
        : format_(format)
    {
    }
    virtual qint64 take(const char *data, qint64 size) = 0;

private:
    const QAudioFormat format_;
};

// Plays through Qt Multimedia's audio output, written to as room comes free.
class SinkDevice final : public OutputDevice
{
public:
    // None when the device does not start.
    static std::unique_ptr<SinkDevice> open(const QAudioDevice &device);
    ~SinkDevice() override;

    qint64 bytesFree() override;
    qint64 bufferBytes() const override;
    qint64 heldBytes() override;
    bool drained() override;
    void suspend() override;
    void resume() override;
    bool lost() const override;

private:
    SinkDevice(const QAudioFormat &format, std::unique_ptr<QAudioSink> sink, QIODevice *input);
    qint64 take(const char *data, qint64 size) override;

    std::unique_ptr<QAudioSink> sink_;
    QIODevice *input_; // owned by the sink
    QElapsedTimer sinceWrite_;
    qint64 heldAtWrite_ = 0;
};

// Takes sound at the pace a device would play it, from a buffer as large as a device's, so that
// buffers come back in time where no sound device exists.
class ClockDevice final : public OutputDevice
{
public:
    ClockDevice();

    qint64 bytesFree() override;
    qint64 bufferBytes() const override { return capacity_; }
    bool drained() override;
    void suspend() override;
    void resume() override;

private:
    qint64 take(const char *data, qint64 size) override;
    void advance();

    const qint64 capacity_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    qint64 creditNs_ = 0; // time played that has not yet made a whole frame
    qint64 written_ = 0;
    qint64 played_ = 0;
    bool suspended_ = false;
};

} // namespace camera
