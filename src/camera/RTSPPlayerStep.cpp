// Stepping: one call reads packets until one fresh video picture is decoded, queuing audio on the way.
#include "RTSPPlayer.h"

#include "Log.h"
#include "PacketSink.h"
#include "audio/AudioPacketQueue.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdint>
#include <utility>

namespace camera {

bool RTSPPlayer::stepFrame()
{
    deadline_.arm(ioTimeLimit);
    if (std::exchange(firstPictureWaiting_, false))
        return true;
    for (;;) {
        // One packet can complete more than one picture: those come before the next read.
        if (receivePicture())
            return true;
        if (!readNextPacket())
            return false;
        if (shown_)
            setInBackground(!shown_->load());
        routePacket();
    }
}

bool RTSPPlayer::readNextPacket()
{
    if (av_read_frame(pFormatCtx.get(), packet.get()) < 0)
        return false;
    lastPacketPts_ = packet->pts;
    if (live_ && packet->stream_index == videoStream_ && packet->pts != AV_NOPTS_VALUE) {
        const double pts = static_cast<double>(packet->pts) * av_q2d(pFormatCtx->streams[videoStream_]->time_base);
        lag_.packetRead(pts, PresentationClock::now());
    }
    return true;
}

void RTSPPlayer::routePacket()
{
    if (audioLayerUnknown_ && packet->stream_index == audioStream_)
        identifyMpegAudio(*packet);
    tellSink();
    if (packet->stream_index == videoStream_) {
        // A packet that does not decode is skipped; its error does not end the stream.
        avcodec_send_packet(pCodecCtx.get(), packet.get());
        av_packet_unref(packet.get());
    } else if (packet->stream_index == audioStream_ && audioController_ && !holdsAudioBack() && !background_
               && (!sound_ || sound_->load())) {
        queueAudioPacket();
    } else {
        av_packet_unref(packet.get()); // other streams, and audio while no player takes it
    }
}

void RTSPPlayer::seekTo(double seconds)
{
    const AVRational base = pFormatCtx->streams[videoStream_]->time_base;
    const double target = seconds * (static_cast<double>(base.den) / static_cast<double>(base.num));
    // Out of this range the conversion to a time stamp has no meaning.
    constexpr double limit = 9.2e18;
    if (!std::isfinite(target) || std::fabs(target) > limit) {
        qCWarning(lcCamera, "cannot seek to %g s", seconds);
        return;
    }
    const auto stamp = static_cast<std::int64_t>(target);
    deadline_.arm(ioTimeLimit);
    avformat_seek_file(pFormatCtx.get(), videoStream_, INT64_MIN, stamp, stamp, 0);
    avcodec_flush_buffers(pCodecCtx.get());
    firstPictureWaiting_ = false;
    lag_.reset();
}

// Only a live stream's packets are kept: a file is one already.
void RTSPPlayer::tellSink()
{
    const int index = packet->stream_index;
    const bool video = index == videoStream_;
    if (!sink_ || !live_ || (!video && index != audioStream_))
        return;
    if (!std::exchange(sinkToldLayout_, true))
        sink_->streamsKnown(layout(), !std::exchange(sinkToldConnection_, true));
    if (packet->pts != AV_NOPTS_VALUE)
        sinkSeconds_ = static_cast<double>(packet->pts) * av_q2d(pFormatCtx->streams[index]->time_base);
    sink_->packetRead(*packet, video, sinkSeconds_);
}

std::shared_ptr<const StreamLayout> RTSPPlayer::layout() const
{
    auto layout = std::make_shared<StreamLayout>();
    const auto copy = [this](int index, StreamLayout::Track &track) {
        if (index < 0)
            return;
        const AVStream &stream = *pFormatCtx->streams[index];
        ff::CodecParametersPtr parameters(avcodec_parameters_alloc());
        if (parameters && avcodec_parameters_copy(parameters.get(), stream.codecpar) >= 0)
            track = {std::move(parameters), stream.time_base};
    };
    copy(videoStream_, layout->video);
    copy(audioStream_, layout->audio);
    // A live stream's session description need not tell the picture's size: the decoder knows it from the
    // first picture on (see decodeFirstPicture).
    if (layout->video.parameters && pCodecCtx && pCodecCtx->width > 0) {
        layout->video.parameters->width = pCodecCtx->width;
        layout->video.parameters->height = pCodecCtx->height;
    }
    return layout;
}

// The queue's lock is released before the player is told: a fill takes the player's lock first.
void RTSPPlayer::queueAudioPacket()
{
    ff::PacketPtr entry = ff::makePacket();
    if (!entry) {
        av_packet_unref(packet.get());
        return;
    }
    av_packet_move_ref(entry.get(), packet.get());
    const double playAt = arrivalPlayAt(*entry);
    audioPacketQueue->push(std::move(entry), playAt);
    if (!primed) {
        primed = true;
        audioController_->_startAudio();
    }
    audioController_->packetQueued();
}

bool RTSPPlayer::receivePicture()
{
    while (avcodec_receive_frame(pCodecCtx.get(), decoded_.get()) == 0) {
        const bool key = decoded_->key_frame != 0;
        if (isStale(*decoded_) || (awaitingKey_ && !key)) {
            av_frame_unref(decoded_.get()); // never shown, not even by a step that fails after it
            continue;
        }
        awaitingKey_ = awaitingKey_ && !key;
        av_frame_unref(pFrame.get());
        av_frame_move_ref(pFrame.get(), decoded_.get());
        showedPicture_ = true;
        return true;
    }
    return false;
}

void RTSPPlayer::setInBackground(bool background)
{
    if (background == background_ || !pCodecCtx || !live_)
        return;
    background_ = background;
    pCodecCtx->skip_frame = background ? AVDISCARD_NONKEY : AVDISCARD_DEFAULT;
    awaitingKey_ = !background;
}

// Sound read ahead while opening, or while the picture catches up after a stall, is as old as the
// pictures dropped meanwhile: played, it would trail the picture by that much for as long as it plays.
bool RTSPPlayer::holdsAudioBack() const
{
    return live_ && (!showedPicture_ || catchingUp_);
}

bool RTSPPlayer::isStale(const AVFrame &frame)
{
    if (!live_ || frame.best_effort_timestamp == AV_NOPTS_VALUE)
        return false;
    const double pts =
        static_cast<double>(frame.best_effort_timestamp) * av_q2d(pFormatCtx->streams[videoStream_]->time_base);
    const double now = PresentationClock::now();
    catchingUp_ = lag_.behind(pts, now) > (catchingUp_ ? catchUpLagSeconds : maxLagSeconds);
    if (catchingUp_)
        lag_.pictureDropped(pts, now);
    else
        lag_.pictureShown();
    return catchingUp_;
}

} // namespace camera
