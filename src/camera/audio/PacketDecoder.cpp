/*
 * Turns compressed packets into PCM in the device's format. The stream description picks and
 * configures one FFmpeg decoder; each packet is then sent to it, and the frames that come out pass
 * through libswresample and are appended to the caller's byte array. The packet, the frame and the
 * converter are reused from call to call, so calls must not overlap. Decoder and resampler may
 * both hold sound back between packets, which flush() discards.
 */
#include "PacketDecoder.h"

#include "Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <array>

namespace camera {
namespace {

// MPEG-4 audio's sampling frequency table; a rate missing from it is written out in full.
constexpr std::array<int, 13> kAacRates{96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                        22050, 16000, 12000, 11025, 8000,  7350};
// As a four-bit rate index, 15 says that the rate itself follows in 24 bits.
constexpr int kAacExplicitRate = 15;
constexpr std::uint32_t kAacMaxObjectType = 30; // what five bits hold below the escape value 31
constexpr std::uint32_t kAacMaxChannels = 6; // channel configurations 1 to 6 name the count itself

AVCodecID codecFor(std::uint32_t formatId)
{
    switch (formatId) {
    case kFormatULaw: return AV_CODEC_ID_PCM_MULAW;
    case kFormatMP3: return AV_CODEC_ID_MP3;
    case kFormatAAC: return AV_CODEC_ID_AAC;
    case kFormatAC3: return AV_CODEC_ID_AC3;
    default: return AV_CODEC_ID_NONE;
    }
}

// Puts `bits` bits of `value` after those already in `config`.
struct BitWriter
{
    QByteArray bytes;
    // Bits written so far; at a multiple of 8 the last byte is full and a new one is begun.
    int used = 0;
    void put(std::uint32_t value, int bits)
    {
        // Highest bit first: put(2, 5) on an empty writer appends 00010, which leaves the byte
        // 0x10 with three bits free.
        for (int i = bits - 1; i >= 0; --i, ++used) {
            if (used % 8 == 0)
                bytes.append('\0');
            if ((value >> i) & 1)
                bytes[bytes.size() - 1] = char(bytes.back() | (0x80 >> (used % 8)));
        }
    }
};

// The AudioSpecificConfig the AAC decoder needs for bare AAC frames, made from the description.
QByteArray aacConfig(const AudioStreamBasicDescription &description)
{
    const auto rate = static_cast<int>(description.sampleRate);
    // The format flags carry the object type. Zero or a value above 30 falls back to low
    // complexity, as 31 would announce a longer form that is not written here.
    const std::uint32_t objectType = description.formatFlags >= 1 && description.formatFlags <= kAacMaxObjectType
                                         ? description.formatFlags
                                         : kAacLowComplexity;
    // Object type 2 at 44100 Hz in stereo gives 00010 0100 0010 000, the bytes 0x12 0x10. With the
    // rate written out the result is 40 bits, five bytes.
    BitWriter config;
    config.put(objectType, 5);
    const auto known = std::find(kAacRates.begin(), kAacRates.end(), rate);
    if (known != kAacRates.end()) {
        config.put(static_cast<std::uint32_t>(known - kAacRates.begin()), 4);
    } else {
        config.put(kAacExplicitRate, 4);
        config.put(static_cast<std::uint32_t>(rate), 24);
    }
    config.put(description.channelsPerFrame, 4);
    config.put(0, 3); // frame length 1024, no core coder, no extension
    return config.bytes;
}

bool setUpContext(AVCodecContext &context, const AudioStreamBasicDescription &description)
{
    const auto rate = static_cast<int>(description.sampleRate);
    if (context.codec_id == AV_CODEC_ID_PCM_MULAW) {
        if (rate < 1 || description.channelsPerFrame < 1)
            return false;
        // Mu-law data has no header, so rate and channel count can only come from the description.
        context.sample_rate = rate;
        av_channel_layout_default(&context.ch_layout, static_cast<int>(description.channelsPerFrame));
    } else if (context.codec_id == AV_CODEC_ID_AAC) {
        // Seven is refused too: as a channel configuration it means eight channels, not seven.
        if (rate < 1 || description.channelsPerFrame < 1 || description.channelsPerFrame > kAacMaxChannels)
            return false;
        const QByteArray config = aacConfig(description);
        // The codec context frees its extradata with FFmpeg's allocator, so it must come from
        // there. The zeroed padding is required because FFmpeg's bit readers may read past the
        // end.
        context.extradata = static_cast<std::uint8_t *>(av_mallocz(config.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!context.extradata)
            return false;
        std::copy(config.begin(), config.end(), context.extradata);
        context.extradata_size = static_cast<int>(config.size());
    }
    return true; // MP3 and AC-3 frames describe themselves
}

// Only packed formats are given, since Qt takes interleaved samples; convert() relies on this when
// it passes a single output plane.
AVSampleFormat sampleFormatOf(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8: return AV_SAMPLE_FMT_U8;
    case QAudioFormat::Int16: return AV_SAMPLE_FMT_S16;
    case QAudioFormat::Int32: return AV_SAMPLE_FMT_S32;
    case QAudioFormat::Float: return AV_SAMPLE_FMT_FLT;
    default: return AV_SAMPLE_FMT_NONE;
    }
}

} // namespace

// libswresample from the decoder's current output to one device format; rebuilt when either changes.
struct PacketDecoder::Converter
{
    struct Free
    {
        void operator()(SwrContext *context) const { swr_free(&context); }
    };
    std::unique_ptr<SwrContext, Free> context;
    int inRate = 0;
    int inFormat = AV_SAMPLE_FMT_NONE;
    int inChannels = 0;
    QAudioFormat out;

    bool matches(const AVFrame &frame, const QAudioFormat &format) const
    {
        return frame.sample_rate == inRate && frame.format == inFormat && frame.ch_layout.nb_channels == inChannels
               && format == out;
    }
};

std::unique_ptr<PacketDecoder> PacketDecoder::create(const AudioStreamBasicDescription &description,
                                                     QueueStatus &status)
{
    // Set before anything can fail, so that every early return reports it; it becomes 0 only when
    // the decoder is complete.
    status = queue_error::kUnsupportedFormat;
    const AVCodec *codec = avcodec_find_decoder(codecFor(description.formatID));
    ff::CodecContextPtr context(codec ? avcodec_alloc_context3(codec) : nullptr);
    // An unknown format finds no codec and leaves the context null, which is tested first. The
    // set-up must come before avcodec_open2, which reads the rate, layout and extradata.
    if (!context || !setUpContext(*context, description) || avcodec_open2(context.get(), codec, nullptr) < 0)
        return nullptr;
    std::unique_ptr<PacketDecoder> decoder(new PacketDecoder(std::move(context)));
    if (!decoder->packet_ || !decoder->frame_)
        return nullptr;
    status = 0;
    return decoder;
}

PacketDecoder::PacketDecoder(ff::CodecContextPtr context)
    : context_(std::move(context))
{
}

// Defined here because deleting the converter needs its complete type, which the header only
// declares.
PacketDecoder::~PacketDecoder() = default;

void PacketDecoder::decode(const std::uint8_t *data, int size, const QAudioFormat &format, QByteArray &pcm)
{
    if (size <= 0)
        return; // an empty packet would tell the decoder that the stream has ended
    packet_->data = const_cast<std::uint8_t *>(data); // copied by the decoder: the packet owns no buffer
    packet_->size = size;
    const int sent = avcodec_send_packet(context_.get(), packet_.get());
    packet_->data = nullptr;
    packet_->size = 0;
    if (sent < 0)
        logFailure(QStringLiteral("audio packet does not decode: %1").arg(ff::err2str(sent)));
    // A packet may give no frame or several. Taking them until none is left makes room in the
    // decoder for the next packet; this also runs after a failed send.
    while (avcodec_receive_frame(context_.get(), frame_.get()) == 0) {
        convert(*frame_, format, pcm);
        av_frame_unref(frame_.get());
    }
}

void PacketDecoder::convert(const AVFrame &frame, const QAudioFormat &format, QByteArray &pcm)
{
    if (!converter_ || !converter_->matches(frame, format)) {
        converter_ = std::make_unique<Converter>();
        AVChannelLayout in{};
        AVChannelLayout out{};
        // A decoder may know only the number of channels; the resampler then gets the usual layout
        // for that number.
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&in, frame.ch_layout.nb_channels);
        else
            av_channel_layout_copy(&in, &frame.ch_layout);
        av_channel_layout_default(&out, format.channelCount());
        SwrContext *context = nullptr;
        const int made = swr_alloc_set_opts2(&context, &out, sampleFormatOf(format.sampleFormat()),
                                             format.sampleRate(), &in, AVSampleFormat(frame.format),
                                             frame.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        // Handed over before the check, so that a failed swr_init still frees it.
        converter_->context.reset(context);
        if (made < 0 || swr_init(context) < 0) {
            // Without a converter the next frame tries again from the start.
            converter_.reset();
            logFailure("audio cannot be converted to the output's format");
            return;
        }
        converter_->inRate = frame.sample_rate;
        converter_->inFormat = frame.format;
        converter_->inChannels = frame.ch_layout.nb_channels;
        converter_->out = format;
    }
    // An upper bound per channel, including samples held back earlier: 1024 samples going from
    // 24000 to 48000 Hz need room for at least 2048, or 8192 bytes in 16-bit stereo.
    const int room = swr_get_out_samples(converter_->context.get(), frame.nb_samples);
    if (room <= 0)
        return;
    const qsizetype start = pcm.size();
    pcm.resize(start + qsizetype(room) * format.bytesPerFrame());
    // Taken after the resize, which may move the array's memory.
    auto *out = reinterpret_cast<std::uint8_t *>(pcm.data() + start);
    const int made = swr_convert(converter_->context.get(), &out, room,
                                 const_cast<const std::uint8_t **>(frame.extended_data), frame.nb_samples);
    // Cuts the array to what was really made; a failed conversion leaves it as long as before.
    pcm.resize(start + qsizetype(std::max(made, 0)) * format.bytesPerFrame());
}

// A stream that goes wrong once tends to go on so: one line says it.
void PacketDecoder::logFailure(const QString &what)
{
    // Decoding and conversion share this flag, and flush() does not clear it.
    if (failureLogged_)
        return;
    failureLogged_ = true;
    qCWarning(lcAudio, "%s", qUtf8Printable(what));
}

// The decoder stays open and configured. Dropping the converter discards the samples it holds, and
// the next frame builds a new one.
void PacketDecoder::flush()
{
    avcodec_flush_buffers(context_.get());
    converter_.reset();
}

} // namespace camera
