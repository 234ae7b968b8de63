/*
 * Makes a clip by passing ffmpeg arguments for two generated sources, and reads its audio back
 * through libavformat without decoding it. readAudioTrack() collects the stream's parameters and
 * stored packets; makeContext() can turn such parameters into a decoder context. A file that fails
 * to open, or has no audio stream, gives an empty track.
 */
#include "AudioClips.h"

#include "CameraTestSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

bool makeToneClip(const QString &path, const QString &codec, int sampleRate, double audioSeconds,
                  double videoSeconds, int samplesPerPacket)
{
    QStringList arguments{"-f", "lavfi", "-i", QStringLiteral("testsrc=size=32x32:rate=10:duration=%1").arg(videoSeconds),
                          "-f", "lavfi", "-i",
                          QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=%3")
                              .arg(kToneHz)
                              .arg(sampleRate)
                              .arg(audioSeconds)};
    // p=0 leaves the last packet short instead of padding it with silence, so the tone keeps its
    // length.
    if (samplesPerPacket > 0)
        arguments << "-af" << QStringLiteral("asetnsamples=n=%1:p=0").arg(samplesPerPacket);
    arguments << "-c:v" << "mpeg4" << "-pix_fmt" << "yuv420p" << "-c:a" << codec << "-ac" << "1";
    return makeClip(path, arguments);
}

AudioTrack readAudioTrack(const QString &path)
{
    AudioTrack track;
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, path.toUtf8().constData(), nullptr, nullptr) != 0)
        return track;
    const int stream = avformat_find_stream_info(input, nullptr) >= 0
                           ? av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0)
                           : -1;
    if (stream >= 0) {
        const AVCodecParameters &parameters = *input->streams[stream]->codecpar;
        track.codecId = parameters.codec_id;
        track.sampleRate = parameters.sample_rate;
        track.channels = parameters.ch_layout.nb_channels;
        track.frameSize = parameters.frame_size;
        AVPacket *packet = av_packet_alloc();
        while (packet && av_read_frame(input, packet) >= 0) {
            // The bytes are copied because av_packet_unref() lets go of the packet's data before
            // the next read. Packets of the picture stream are skipped.
            if (packet->stream_index == stream)
                track.packets.emplace_back(reinterpret_cast<const char *>(packet->data), packet->size);
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&input);
    return track;
}

camera::ff::CodecContextPtr makeContext(int codecId, int sampleRate, int channels, int frameSize)
{
    camera::ff::CodecContextPtr context(avcodec_alloc_context3(nullptr));
    if (!context)
        return context;
    // No codec was given to the allocation, so the id and its descriptor are set by hand.
    context->codec_id = AVCodecID(codecId);
    context->codec_descriptor = avcodec_descriptor_get(context->codec_id);
    context->sample_rate = sampleRate;
    av_channel_layout_default(&context->ch_layout, channels);
    context->frame_size = frameSize;
    return context;
}
