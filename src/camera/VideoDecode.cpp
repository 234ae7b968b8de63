/*
 * Turns the packets of one video stream into pictures and keeps the newest one worth showing. A
 * successful open comes first, as send and receive use the decoder unchecked; each send may then
 * make several pictures ready, which receive takes out one per call until it returns false. For a
 * live stream, arrival times noted in send are what isStale later measures decoded pictures
 * against. A separate parser reads picture sizes from packets without touching the decoder.
 */
#include "VideoDecode.h"

#include "Decoders.h"
#include "audio/PresentationClock.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <limits>

namespace camera {

bool VideoDecode::open(const AVStream &stream, bool isLive)
{
    live = isLive;
    timeBase = stream.time_base;
    DecoderFailure failure = DecoderFailure::None;
    pCodecCtx = openDecoder(stream, failure);
    sizeReader.reset(av_parser_init(stream.codecpar->codec_id));
    sizeContext.reset(sizeReader ? avcodec_alloc_context3(nullptr) : nullptr);
    // Losing the size reader does not fail the open: declaredSize then returns an empty size.
    if (!sizeContext || avcodec_parameters_to_context(sizeContext.get(), stream.codecpar) < 0)
        sizeReader.reset();
    else
        sizeReader->flags |= PARSER_FLAG_COMPLETE_FRAMES; // a packet is a whole picture: read at once
    if (failure == DecoderFailure::NotFound)
        av_log(nullptr, AV_LOG_ERROR, "Unsupported codec!\n");
    else if (failure == DecoderFailure::NotOpened)
        av_log(nullptr, AV_LOG_ERROR, "Cannot open video decoder\n");
    return pCodecCtx && pFrame && decoded;
}

void VideoDecode::send(AVPacket &packet, double pts, double now)
{
    if (live && packet.pts != AV_NOPTS_VALUE)
        lag.packetRead(pts, now);
    // A packet that does not decode is skipped; its error does not end the stream.
    avcodec_send_packet(pCodecCtx.get(), &packet);
    av_packet_unref(&packet);
}

bool VideoDecode::receive()
{
    while (avcodec_receive_frame(pCodecCtx.get(), decoded.get()) == 0) {
        const bool key = decoded->key_frame != 0;
        // The staleness test stands first so that the lag is also tracked for pictures dropped
        // while a key picture is awaited.
        if (isStale(*decoded) || (awaitingKey && !key)) {
            av_frame_unref(decoded.get()); // never shown, not even by a step that fails after it
            continue;
        }
        awaitingKey = awaitingKey && !key;
        // The move overwrites its target without releasing it, so the old picture's buffers must
        // be let go first or they would leak.
        av_frame_unref(pFrame.get());
        av_frame_move_ref(pFrame.get(), decoded.get());
        showedPicture = true;
        return true;
    }
    return false;
}

void VideoDecode::flush()
{
    avcodec_flush_buffers(pCodecCtx.get());
    lag.reset();
}

double VideoDecode::pictureTime() const
{
    if (!pFrame || pFrame->best_effort_timestamp == AV_NOPTS_VALUE)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(pFrame->best_effort_timestamp) * av_q2d(timeBase);
}

int VideoDecode::width() const { return pCodecCtx->width; }
int VideoDecode::height() const { return pCodecCtx->height; }

QSize VideoDecode::declaredSize(const AVPacket &packet)
{
    if (!sizeReader)
        return {};
    const uint8_t *data = packet.data;
    int left = packet.size;
    while (left > 0) {
        uint8_t *out = nullptr;
        int outSize = 0;
        const int used = av_parser_parse2(sizeReader.get(), sizeContext.get(), &out, &outSize, data, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        // Without progress the loop would never end, so an error or zero bytes consumed stops it.
        if (used <= 0)
            break;
        data += used;
        left -= used;
    }
    // The larger of shown and coded size counts: 1080 shown lines coded as 1088 give 1088.
    const int width = std::max(sizeReader->width, sizeReader->coded_width);
    const int height = std::max(sizeReader->height, sizeReader->coded_height);
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
}

bool VideoDecode::knowsPictureFormat() const
{
    return pCodecCtx->pix_fmt != AV_PIX_FMT_NONE && pCodecCtx->width >= 1 && pCodecCtx->height >= 1;
}

void VideoDecode::setInBackground(bool to)
{
    // For a file the call changes nothing, so inBackground stays false there.
    if (to == background || !pCodecCtx || !live)
        return;
    background = to;
    pCodecCtx->skip_frame = to ? AVDISCARD_NONKEY : AVDISCARD_DEFAULT;
    awaitingKey = !to;
}

bool VideoDecode::isStale(const AVFrame &frame)
{
    if (!live || frame.best_effort_timestamp == AV_NOPTS_VALUE)
        return false;
    const double pts = static_cast<double>(frame.best_effort_timestamp) * av_q2d(timeBase);
    const double now = PresentationClock::now();
    // The limit depends on the previous verdict: a lag of 0.35 s starts dropping, 0.2 s is then
    // still dropped, and 0.08 s is shown again.
    catchingUp = lag.behind(pts, now) > (catchingUp ? catchUpLagSeconds : maxLagSeconds);
    if (catchingUp)
        lag.pictureDropped(pts, now);
    else
        lag.pictureShown();
    return catchingUp;
}

} // namespace camera
