#include "RTSPPlayer.h"

#include "Log.h"
#include "audio/PresentationClock.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcCamera, "home.camera")

namespace camera {

std::unique_ptr<RTSPPlayer> RTSPPlayer::initWithVideo(const QString &url, bool usesTcp)
{
    return initWithVideo(url, usesTcp, nullptr, nullptr);
}

std::unique_ptr<RTSPPlayer> RTSPPlayer::initWithVideo(const QString &url, bool usesTcp, const std::atomic<bool> *abort,
                                                      OpenFailure *failure, PacketSink *sink)
{
    std::unique_ptr<RTSPPlayer> reader(new RTSPPlayer(abort));
    reader->input.setSink(sink);
    OpenFailure why = OpenFailure::None;
    const bool opened = reader->open(url, usesTcp, why);
    if (failure)
        *failure = why;
    if (!opened)
        return nullptr; // the stages release what the attempt acquired
    return reader;
}

RTSPPlayer::~RTSPPlayer() = default;

bool RTSPPlayer::open(const QString &url, bool usesTcp, OpenFailure &failure)
{
    if (!input.open(url, usesTcp, failure))
        return false;
    decode.streamStarted(PresentationClock::now()); // a live input has just been told to play
    failure = OpenFailure::Unsupported;
    const bool live = input.isLive();
    if (!decode.open(input.stream(input.videoIndex()), live))
        return false;
    if (input.audioIndex() >= 0 && !input.awaitsMpegAudioLayer())
        sound.setUp(input.stream(input.audioIndex()), live);
    if (live && !decodeFirstPicture(failure))
        return false;
    // A probe cut short (the stream was dropped while opening, or no picture came in time) leaves the
    // picture's format unknown; no picture can be scaled from that.
    if (!decode.knowsPictureFormat()) {
        av_log(nullptr, AV_LOG_ERROR, "Unknown picture format\n");
        return false;
    }
    failure = OpenFailure::None;
    return true;
}

// Reads until the first picture decodes, within the open's time limit. No packet at all: the camera
// sends no picture; packets that decode to none: it sends nothing this program can show; a packet that
// declares a picture larger than any taken: too large, before the decoder meets it.
bool RTSPPlayer::decodeFirstPicture(OpenFailure &failure)
{
    int packets = 0;
    while (!decode.receive()) {
        if (!input.read()) {
            failure = packets == 0 ? OpenFailure::NoPicture : OpenFailure::Unsupported;
            av_log(nullptr, AV_LOG_ERROR, "No picture came\n");
            return false;
        }
        if (input.currentPacket().stream_index == input.videoIndex()) {
            ++packets;
            if (const QSize declared = decode.declaredSize(input.currentPacket());
                !declared.isEmpty() && !isPictureSizeTaken(declared.width(), declared.height())) {
                av_log(nullptr, AV_LOG_ERROR, "Picture too large: %d x %d\n", declared.width(), declared.height());
                failure = OpenFailure::TooLarge;
                return false;
            }
        }
        routePacket();
    }
    const AVFrame &first = decode.latest();
    if (!isPictureSizeTaken(first.width, first.height)) {
        av_log(nullptr, AV_LOG_ERROR, "Picture too large: %d x %d\n", first.width, first.height);
        failure = OpenFailure::TooLarge;
        return false;
    }
    firstPictureWaiting = true;
    input.layoutChanged(); // with the picture's size now
    return true;
}

bool RTSPPlayer::stepFrame()
{
    input.armStep();
    if (std::exchange(firstPictureWaiting, false))
        return true;
    for (;;) {
        // One packet can complete more than one picture: those come before the next read.
        if (decode.receive())
            return true;
        if (!input.read())
            return false;
        if (shown)
            decode.setInBackground(!shown->load());
        routePacket();
    }
}

void RTSPPlayer::routePacket()
{
    AVPacket &packet = input.currentPacket();
    const int audio = input.audioIndex();
    if (packet.stream_index == audio && input.awaitsMpegAudioLayer()) {
        input.identifyMpegAudio();
        sound.setUp(input.stream(audio), input.isLive());
    }
    input.tellSink(QSize(decode.width(), decode.height()));
    const bool stamped = packet.pts != AV_NOPTS_VALUE;
    const double seconds = stamped ? input.seconds(packet.stream_index, packet.pts)
                                   : std::numeric_limits<double>::quiet_NaN();
    if (packet.stream_index == input.videoIndex())
        decode.send(packet, seconds, PresentationClock::now());
    else if (packet.stream_index == audio && !decode.holdsSoundBack() && !decode.inBackground()
             && (!soundWanted || soundWanted->load()))
        sound.route(packet, seconds);
    else
        av_packet_unref(&packet); // other streams, and sound that nobody hears
}

void RTSPPlayer::seekTo(double seconds)
{
    if (!input.seek(seconds))
        return;
    decode.flush();
    firstPictureWaiting = false;
}

} // namespace camera
