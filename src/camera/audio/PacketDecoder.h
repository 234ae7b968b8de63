#pragma once
/** @brief Decodes the packets of one stream description and converts their sound to a device's format. */

#include "AudioOutputQueue.h"

#include "camera/ffmpeg/FFmpeg.h"

#include <QAudioFormat>
#include <QByteArray>

#include <cstdint>
#include <memory>

struct SwrContext;

namespace camera {

// Used on the output queue's thread only.
class PacketDecoder
{
public:
    // A decoder for `description`; none, with the reason in `status`, when it cannot decode that.
    static std::unique_ptr<PacketDecoder> create(const AudioStreamBasicDescription &description,
                                                 QueueStatus &status);
    ~PacketDecoder();
    PacketDecoder(const PacketDecoder &) = delete;
    PacketDecoder &operator=(const PacketDecoder &) = delete;

    // Decodes one packet and appends its sound, in `format`, to `pcm`. A packet that does not decode
    // adds nothing (logged once).
    void decode(const std::uint8_t *data, int size, const QAudioFormat &format, QByteArray &pcm);
    // Forgets the sound of packets decoded so far that has not come out yet.
    void flush();

private:
    struct Converter;

    explicit PacketDecoder(ff::CodecContextPtr context);
    void convert(const AVFrame &frame, const QAudioFormat &format, QByteArray &pcm);
    void logFailure(const QString &what);

    ff::CodecContextPtr context_;
    ff::PacketPtr packet_ = ff::makePacket();
    ff::FramePtr frame_ = ff::makeFrame();
    std::unique_ptr<Converter> converter_;
    bool failureLogged_ = false;
};

} // namespace camera
