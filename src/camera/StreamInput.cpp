#include "StreamInput.h"

#include "Log.h"
#include "LoginCheck.h"
#include "NameLookup.h"
#include "PacketSink.h"
#include "PictureLimits.h"

#include <QUrl>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <cmath>
#include <cstring>
#include <vector>

namespace camera {
namespace {

// Inputs whose packets arrive as the camera sends them; only these can fall behind.
bool isLiveInput(const AVFormatContext &input)
{
    for (const char *name : {"rtsp", "rtp", "sdp"})
        if (std::strcmp(input.iformat->name, name) == 0)
            return true;
    return false;
}

// No block that FFmpeg allocates for a camera needs more than this: the largest are the planes of a
// picture of maxPicturePixels (34 MB of luma at 10 bits, with padding). A larger one is what a peer
// declared (a session description of a hundred megabytes, say), and it is refused instead of allocated.
void capLibraryAllocations()
{
    static const bool capped = [] {
        av_max_alloc(48 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(capped);
}

} // namespace

StreamInput::StreamInput(const std::atomic<bool> *abort)
{
    deadline.abortWhen(abort);
}

// The camera is told goodbye even when the owner asked to stop, or its session lingers there; a
// connection that died must not hold the close longer than closeTimeLimit.
StreamInput::~StreamInput()
{
    deadline.abortWhen(nullptr);
    deadline.arm(closeTimeLimit);
    packet.reset();
    pFormatCtx.reset();
    if (networkInitialised)
        avformat_network_deinit();
}

bool StreamInput::open(const QString &url, bool usesTcp, OpenFailure &failure)
{
    capLibraryAllocations();
    networkInitialised = avformat_network_init() >= 0;
    deadline.arm(ioTimeLimit);
    if (!packet || !openInput(url, usesTcp, failure))
        return false;
    live = isLiveInput(*pFormatCtx);
    failure = OpenFailure::Unsupported;
    if (!findStreams())
        return false;
    const AVCodecParameters &picture = *pFormatCtx->streams[videoStream]->codecpar;
    if (!isPictureSizeTaken(picture.width, picture.height))
        declaredTooLarge = QSize(picture.width, picture.height);
    if (!declaredTooLarge.isEmpty()) {
        av_log(nullptr, AV_LOG_ERROR, "Picture too large: %d x %d\n", declaredTooLarge.width(),
               declaredTooLarge.height());
        failure = OpenFailure::TooLarge;
        return false;
    }
    // A camera's session description says "MPEG audio" without the layer (RTP payload type 14), which
    // FFmpeg takes for layer II; cameras send layer III (MP3). Without the stream analysis, the layer is
    // read from the first audio frame's header before the decoder is chosen.
    audioLayerUnknown = live && audioStream >= 0
                        && pFormatCtx->streams[audioStream]->codecpar->codec_id == AV_CODEC_ID_MP2;
    failure = OpenFailure::None;
    return true;
}

// The camera's host name is looked up first, within the open's time limit: FFmpeg's own lookup cannot
// be interrupted, and a name server that never answers would hold the stream's thread for as long as
// the C library's resolver waits.
bool StreamInput::openInput(const QString &cameraUrl, bool usesTcp, OpenFailure &failure)
{
    LookupResult lookup = LookupResult::Found;
    const QString resolved = lookUpHost(cameraUrl, deadline, lookup);
    if (lookup == LookupResult::NotFound || lookup == LookupResult::NoAnswer) {
        av_log(nullptr, AV_LOG_ERROR, "Camera host name %s\n", lookup == LookupResult::NotFound ? "not found" : "not answered");
        failure = lookup == LookupResult::NotFound ? OpenFailure::NameNotFound : OpenFailure::NoNameAnswer;
        return false;
    }
    failure = OpenFailure::Unreachable;
    if (lookup == LookupResult::Aborted)
        return false;
    const std::optional<QString> url = withLoginAsAsked(resolved, failure);
    if (!url)
        return false;
    AVDictionary *options = nullptr;
    if (usesTcp)
        av_dict_set(&options, "rtsp_transport", "tcp", 0);
    // Socket reads and writes give up after this long without data (microseconds).
    av_dict_set_int(&options, "timeout", std::chrono::microseconds(ioTimeLimit).count(), 0);
    AVFormatContext *input = avformat_alloc_context();
    if (input)
        input->interrupt_callback = {&IoDeadline::interrupt, &deadline};
    // On failure avformat_open_input frees the context itself.
    const int result = input ? avformat_open_input(&input, url->toUtf8().constData(), nullptr, &options) : -1;
    av_dict_free(&options);
    if (result != 0) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't open file\n");
        if (result == AVERROR_HTTP_UNAUTHORIZED || result == AVERROR_HTTP_FORBIDDEN)
            failure = OpenFailure::Refused;
        return false;
    }
    pFormatCtx.reset(input);
    // A camera's session description names its codecs and their set-up; analysing its stream would
    // cost a second or more of pictures before the first is shown.
    if (isLiveInput(*pFormatCtx))
        return true;
    if (!findStreamInfo()) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't find stream information\n");
        return false;
    }
    return true;
}

// A camera is given the password only as it asks for it: where it asks for digest (the password never
// travels), or for basic where the settings allow it. One that asks for nothing, or in a way this cannot
// tell, is opened without it; FFmpeg then reports what it meets. None: the camera is not opened.
std::optional<QString> StreamInput::withLoginAsAsked(const QString &url, OpenFailure &failure) const
{
    if (!url.startsWith(QLatin1String("rtsp://")) || QUrl(url).password().isEmpty())
        return url;
    switch (askLogin(url, deadline)) {
    case LoginAsked::Digest:
        return url;
    case LoginAsked::Basic:
        if (basicLoginAllowed())
            return url;
        av_log(nullptr, AV_LOG_ERROR, "Camera asks for the password in the clear (basic); not allowed\n");
        failure = OpenFailure::BasicRefused;
        return std::nullopt;
    case LoginAsked::Nothing:
    case LoginAsked::Unknown:
        break;
    }
    return withoutLogin(url);
}

// The stream analysis decodes the first pictures: its decoders refuse over-sized ones, so that no
// peer can make it allocate gigabytes. Some decoders (MJPEG) forget the size of a picture they
// refused, so the size a container declares is judged before the analysis as well.
bool StreamInput::findStreamInfo()
{
    const unsigned streams = pFormatCtx->nb_streams;
    for (unsigned i = 0; i < streams; ++i) {
        const AVCodecParameters &declared = *pFormatCtx->streams[i]->codecpar;
        if (declared.codec_type == AVMEDIA_TYPE_VIDEO && !isPictureSizeTaken(declared.width, declared.height))
            declaredTooLarge = QSize(declared.width, declared.height);
    }
    std::vector<AVDictionary *> options(streams, nullptr);
    for (AVDictionary *&o : options)
        av_dict_set_int(&o, "max_pixels", maxPicturePixels, 0);
    const int result = avformat_find_stream_info(pFormatCtx.get(), options.empty() ? nullptr : options.data());
    for (AVDictionary *&o : options)
        av_dict_free(&o);
    return result >= 0;
}

// Every stream is looked at, so the last video and the last audio stream win. Each kind found is
// said once, however many streams of it a peer's description lists.
bool StreamInput::findStreams()
{
    videoStream = -1;
    audioStream = -1;
    if (pFormatCtx->nb_streams == 0)
        return false;
    for (unsigned i = 0; i < pFormatCtx->nb_streams; ++i) {
        const AVMediaType type = pFormatCtx->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO)
            videoStream = static_cast<int>(i);
        else if (type == AVMEDIA_TYPE_AUDIO)
            audioStream = static_cast<int>(i);
    }
    if (videoStream != -1)
        qCInfo(lcCamera, "found video stream");
    if (audioStream != -1)
        qCInfo(lcCamera, "found audio stream");
    if (videoStream == -1 && audioStream == -1)
        return false;
    if (videoStream == -1) {
        // Everything after this point needs the video decoder, so sound alone is no stream for us.
        qCWarning(lcCamera, "no video stream");
        return false;
    }
    return true;
}

bool StreamInput::read()
{
    if (av_read_frame(pFormatCtx.get(), packet.get()) < 0)
        return false;
    lastPacketPts = packet->pts;
    return true;
}

const AVStream &StreamInput::stream(int index) const
{
    return *pFormatCtx->streams[index];
}

double StreamInput::seconds(int index, std::int64_t stamp) const
{
    return static_cast<double>(stamp) * av_q2d(pFormatCtx->streams[index]->time_base);
}

bool StreamInput::seek(double seconds)
{
    const AVRational base = pFormatCtx->streams[videoStream]->time_base;
    const double target = seconds * (static_cast<double>(base.den) / static_cast<double>(base.num));
    // Out of this range the conversion to a time stamp has no meaning.
    constexpr double limit = 9.2e18;
    if (!std::isfinite(target) || std::fabs(target) > limit) {
        qCWarning(lcCamera, "cannot seek to %g s", seconds);
        return false;
    }
    const auto stamp = static_cast<std::int64_t>(target);
    deadline.arm(ioTimeLimit);
    avformat_seek_file(pFormatCtx.get(), videoStream, INT64_MIN, stamp, stamp, 0);
    return true;
}

double StreamInput::duration() const
{
    return static_cast<double>(pFormatCtx->duration) / 1000000.0;
}

double StreamInput::currentTime() const
{
    const AVRational base = pFormatCtx->streams[videoStream]->time_base;
    return static_cast<double>(base.num) * static_cast<double>(lastPacketPts) / static_cast<double>(base.den);
}

void StreamInput::identifyMpegAudio()
{
    audioLayerUnknown = false;
    // The frame header: 11 sync bits, 2 version bits, then the layer (3: I, 2: II, 1: III).
    const AVPacket &first = *packet;
    const bool header = first.size >= 4 && first.data[0] == 0xff && (first.data[1] & 0xe0) == 0xe0;
    const int layer = header ? (first.data[1] >> 1) & 3 : 0;
    AVCodecParameters &codec = *pFormatCtx->streams[audioStream]->codecpar;
    codec.codec_id = layer == 1 ? AV_CODEC_ID_MP3 : layer == 3 ? AV_CODEC_ID_MP1 : AV_CODEC_ID_MP2;
    sinkToldLayout = false;
}

// Only a live stream's packets are kept: a file is one already.
void StreamInput::tellSink(QSize pictureSize)
{
    const int index = packet->stream_index;
    const bool video = index == videoStream;
    if (!sink || !live || (!video && index != audioStream))
        return;
    if (!std::exchange(sinkToldLayout, true))
        sink->streamsKnown(layout(pictureSize), !std::exchange(sinkToldConnection, true));
    if (packet->pts != AV_NOPTS_VALUE)
        sinkSeconds = seconds(index, packet->pts);
    sink->packetRead(*packet, video, sinkSeconds);
}

// A live stream's session description need not tell the picture's size: the decoder knows it from the
// first picture on.
std::shared_ptr<const StreamLayout> StreamInput::layout(QSize pictureSize) const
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
    copy(videoStream, layout->video);
    copy(audioStream, layout->audio);
    if (layout->video.parameters && pictureSize.width() > 0) {
        layout->video.parameters->width = pictureSize.width();
        layout->video.parameters->height = pictureSize.height();
    }
    return layout;
}

} // namespace camera
