#include "RTSPPlayer.h"

#include "Log.h"
#include "NameLookup.h"
#include "audio/AudioPacketQueue.h"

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
#include <mutex>
#include <vector>

Q_LOGGING_CATEGORY(lcCamera, "home.camera")

namespace camera {
namespace {

// Readers open on their streams' threads while the program (or a test) may install a factory.
std::mutex &audioPlayerFactoryLock()
{
    static std::mutex lock;
    return lock;
}

AudioPlayerFactory &audioPlayerFactoryStore()
{
    static AudioPlayerFactory factory;
    return factory;
}

AudioPlayerFactory audioPlayerFactory()
{
    const std::lock_guard guard(audioPlayerFactoryLock());
    return audioPlayerFactoryStore();
}

// Inputs whose packets arrive as the camera sends them; only these can fall behind.
bool isLiveInput(const AVFormatContext &input)
{
    for (const char *name : {"rtsp", "rtp", "sdp"})
        if (std::strcmp(input.iformat->name, name) == 0)
            return true;
    return false;
}

// A decoder context for `stream`, opened; none (with the reason in `failure`) otherwise.
enum class DecoderFailure { None, NotFound, NotOpened };
ff::CodecContextPtr openDecoder(const AVStream &stream, DecoderFailure &failure)
{
    ff::CodecContextPtr context(avcodec_alloc_context3(nullptr));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0) {
        failure = DecoderFailure::NotOpened;
        return nullptr;
    }
    context->max_pixels = RTSPPlayer::maxPicturePixels; // a picture grown larger later is not decoded
    context->pkt_timebase = stream.time_base;
    const AVCodec *codec = avcodec_find_decoder(context->codec_id);
    failure = !codec ? DecoderFailure::NotFound
              : avcodec_open2(context.get(), codec, nullptr) < 0 ? DecoderFailure::NotOpened
                                                                 : DecoderFailure::None;
    return failure == DecoderFailure::None ? std::move(context) : nullptr;
}

} // namespace

void RTSPPlayer::setAudioPlayerFactory(AudioPlayerFactory factory)
{
    const std::lock_guard guard(audioPlayerFactoryLock());
    audioPlayerFactoryStore() = std::move(factory);
}

std::unique_ptr<RTSPPlayer> RTSPPlayer::initWithVideo(const QString &url, bool usesTcp)
{
    return initWithVideo(url, usesTcp, nullptr, nullptr);
}

std::unique_ptr<RTSPPlayer> RTSPPlayer::initWithVideo(const QString &url, bool usesTcp, const std::atomic<bool> *abort,
                                                      OpenFailure *failure)
{
    return initWithVideo(url, usesTcp, abort, failure, nullptr);
}

std::unique_ptr<RTSPPlayer> RTSPPlayer::initWithVideo(const QString &url, bool usesTcp, const std::atomic<bool> *abort,
                                                      OpenFailure *failure, PacketSink *sink)
{
    std::unique_ptr<RTSPPlayer> reader(new RTSPPlayer);
    reader->sink_ = sink;
    reader->deadline_.abortWhen(abort);
    OpenFailure why = OpenFailure::None;
    const bool opened = reader->open(url, usesTcp, why);
    if (failure)
        *failure = why;
    if (!opened)
        return nullptr; // the destructor released what the attempt acquired
    return reader;
}

// No block that FFmpeg allocates for a camera needs more than this: the largest are the planes of a
// picture of maxPicturePixels (34 MB of luma at 10 bits, with padding). A larger one is what a peer
// declared (a session description of a hundred megabytes, say), and it is refused instead of allocated.
static void capLibraryAllocations()
{
    static const bool capped = [] {
        av_max_alloc(48 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(capped);
}

bool RTSPPlayer::open(const QString &url, bool usesTcp, OpenFailure &failure)
{
    capLibraryAllocations();
    networkInitialised_ = avformat_network_init() >= 0;
    deadline_.arm(ioTimeLimit);
    if (!openInput(url, usesTcp, failure))
        return false;
    live_ = isLiveInput(*pFormatCtx);
    failure = OpenFailure::Unsupported;
    if (!findStreams())
        return false;
    const AVCodecParameters &picture = *pFormatCtx->streams[videoStream_]->codecpar;
    if (!isPictureSizeTaken(picture.width, picture.height))
        declaredTooLarge_ = QSize(picture.width, picture.height);
    if (!declaredTooLarge_.isEmpty()) {
        av_log(nullptr, AV_LOG_ERROR, "Picture too large: %d x %d\n", declaredTooLarge_.width(), declaredTooLarge_.height());
        failure = OpenFailure::TooLarge;
        return false;
    }
    if (!openVideoDecoder())
        return false;
    pFrame = ff::makeFrame();
    decoded_ = ff::makeFrame();
    if (!pFrame || !decoded_ || !packet)
        return false;
    audioLayerUnknown_ = awaitsMpegAudioLayer();
    if (audioStream_ >= 0 && !audioLayerUnknown_) {
        qCInfo(lcCamera, "set up audiodecoder");
        setupAudioDecoder();
    }
    if (live_ && !decodeFirstPicture(failure))
        return false;
    // A probe cut short (the stream was dropped while opening, or no picture came in time) leaves the
    // picture's format unknown; the scaler cannot be built for that (FFmpeg aborts the program).
    if (pCodecCtx->pix_fmt == AV_PIX_FMT_NONE || pCodecCtx->width < 1 || pCodecCtx->height < 1) {
        av_log(nullptr, AV_LOG_ERROR, "Unknown picture format\n");
        return false;
    }
    outputWidth_ = pCodecCtx->width;
    setOutputHeight(pCodecCtx->height); // the stored height is still 0, so this builds the scaler
    failure = OpenFailure::None;
    return true;
}

// Reads until the first picture decodes, within the open's time limit. No packet at all: the camera
// sends no picture; packets that decode to none: it sends nothing this program can show.
bool RTSPPlayer::decodeFirstPicture(OpenFailure &failure)
{
    int packets = 0;
    while (!receivePicture()) {
        if (!readNextPacket()) {
            failure = packets == 0 ? OpenFailure::NoPicture : OpenFailure::Unsupported;
            av_log(nullptr, AV_LOG_ERROR, "No picture came\n");
            return false;
        }
        packets += packet->stream_index == videoStream_ ? 1 : 0;
        routePacket();
    }
    if (!isPictureSizeTaken(pFrame->width, pFrame->height)) {
        av_log(nullptr, AV_LOG_ERROR, "Picture too large: %d x %d\n", pFrame->width, pFrame->height);
        failure = OpenFailure::TooLarge;
        return false;
    }
    firstPictureWaiting_ = true;
    sinkToldLayout_ = false; // with the picture's size now
    return true;
}

// The camera's host name is looked up first, within the open's time limit: FFmpeg's own lookup cannot
// be interrupted, and a name server that never answers would hold the stream's thread for as long as
// the C library's resolver waits.
bool RTSPPlayer::openInput(const QString &cameraUrl, bool usesTcp, OpenFailure &failure)
{
    LookupResult lookup = LookupResult::Found;
    const QString url = lookUpHost(cameraUrl, deadline_, lookup);
    if (lookup == LookupResult::NotFound || lookup == LookupResult::NoAnswer) {
        av_log(nullptr, AV_LOG_ERROR, "Camera host name %s\n", lookup == LookupResult::NotFound ? "not found" : "not answered");
        failure = lookup == LookupResult::NotFound ? OpenFailure::NameNotFound : OpenFailure::NoNameAnswer;
        return false;
    }
    failure = OpenFailure::Unreachable;
    if (lookup == LookupResult::Aborted)
        return false;
    AVDictionary *options = nullptr;
    if (usesTcp)
        av_dict_set(&options, "rtsp_transport", "tcp", 0);
    // Socket reads and writes give up after this long without data (microseconds).
    av_dict_set_int(&options, "timeout", std::chrono::microseconds(ioTimeLimit).count(), 0);
    AVFormatContext *input = avformat_alloc_context();
    if (input)
        input->interrupt_callback = {&IoDeadline::interrupt, &deadline_};
    // On failure avformat_open_input frees the context itself.
    const int result = input ? avformat_open_input(&input, url.toUtf8().constData(), nullptr, &options) : -1;
    av_dict_free(&options);
    if (result != 0) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't open file\n");
        if (result == AVERROR_HTTP_UNAUTHORIZED || result == AVERROR_HTTP_FORBIDDEN)
            failure = OpenFailure::Refused;
        return false;
    }
    pFormatCtx.reset(input);
    lag_.streamStarted(PresentationClock::now()); // a live input has just been told to play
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

bool RTSPPlayer::isPictureSizeTaken(int width, int height)
{
    return width <= maxPictureSide && height <= maxPictureSide && qint64(width) * height <= maxPicturePixels;
}

// The stream analysis decodes the first pictures: its decoders refuse over-sized ones, so that no
// peer can make it allocate gigabytes. Some decoders (MJPEG) forget the size of a picture they
// refused, so the size a container declares is judged before the analysis as well.
bool RTSPPlayer::findStreamInfo()
{
    const unsigned streams = pFormatCtx->nb_streams;
    for (unsigned i = 0; i < streams; ++i) {
        const AVCodecParameters &declared = *pFormatCtx->streams[i]->codecpar;
        if (declared.codec_type == AVMEDIA_TYPE_VIDEO && !isPictureSizeTaken(declared.width, declared.height))
            declaredTooLarge_ = QSize(declared.width, declared.height);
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
bool RTSPPlayer::findStreams()
{
    videoStream_ = -1;
    audioStream_ = -1;
    if (pFormatCtx->nb_streams == 0)
        return false;
    for (unsigned i = 0; i < pFormatCtx->nb_streams; ++i) {
        const AVMediaType type = pFormatCtx->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO)
            videoStream_ = static_cast<int>(i);
        else if (type == AVMEDIA_TYPE_AUDIO)
            audioStream_ = static_cast<int>(i);
    }
    if (videoStream_ != -1)
        qCInfo(lcCamera, "found video stream");
    if (audioStream_ != -1)
        qCInfo(lcCamera, "found audio stream");
    if (videoStream_ == -1 && audioStream_ == -1)
        return false;
    if (videoStream_ == -1) {
        // Everything after this point needs the video decoder, so sound alone is no stream for us.
        qCWarning(lcCamera, "no video stream");
        return false;
    }
    return true;
}

bool RTSPPlayer::openVideoDecoder()
{
    DecoderFailure failure = DecoderFailure::None;
    pCodecCtx = openDecoder(*pFormatCtx->streams[videoStream_], failure);
    if (failure == DecoderFailure::NotFound)
        av_log(nullptr, AV_LOG_ERROR, "Unsupported codec!\n");
    else if (failure == DecoderFailure::NotOpened)
        av_log(nullptr, AV_LOG_ERROR, "Cannot open video decoder\n");
    return pCodecCtx != nullptr;
}

// Without a decoder for its codec the audio track is not played; the video plays on without sound. A
// player already made goes first: it reads the decoder context and the queue that are replaced here.
void RTSPPlayer::setupAudioDecoder()
{
    if (audioController_) {
        audioController_->_stopAudio();
        audioController_.reset();
    }
    primed = false;
    const AVStream &stream = *pFormatCtx->streams[audioStream_];
    DecoderFailure failure = DecoderFailure::None;
    _audioCodecContext = openDecoder(stream, failure);
    if (failure == DecoderFailure::NotFound) {
        qCWarning(lcCamera, "Not found audio codec.");
        return;
    }
    if (failure == DecoderFailure::NotOpened) {
        qCWarning(lcCamera, "Could not open audio codec.");
        return;
    }
    audioPacketQueue = std::make_unique<AudioPacketQueue>(
        av_q2d(stream.time_base), live_ ? maxAudioTrailSeconds : AudioPacketQueue::fileSeconds);
    audioPrimingSeconds_ = primingSeconds(*_audioCodecContext);
    if (const AudioPlayerFactory factory = audioPlayerFactory())
        audioController_ = factory(*_audioCodecContext, *audioPacketQueue);
}

// A camera's session description says "MPEG audio" without the layer (RTP payload type 14), which
// FFmpeg takes for layer II; cameras send layer III (MP3). Without the stream analysis, the layer is read
// from the first audio frame's header before the decoder is chosen.
bool RTSPPlayer::awaitsMpegAudioLayer() const
{
    return live_ && audioStream_ >= 0 && pFormatCtx->streams[audioStream_]->codecpar->codec_id == AV_CODEC_ID_MP2;
}

void RTSPPlayer::identifyMpegAudio(const AVPacket &first)
{
    audioLayerUnknown_ = false;
    // The frame header: 11 sync bits, 2 version bits, then the layer (3: I, 2: II, 1: III).
    const bool header = first.size >= 4 && first.data[0] == 0xff && (first.data[1] & 0xe0) == 0xe0;
    const int layer = header ? (first.data[1] >> 1) & 3 : 0;
    AVCodecParameters &codec = *pFormatCtx->streams[audioStream_]->codecpar;
    codec.codec_id = layer == 1 ? AV_CODEC_ID_MP3 : layer == 3 ? AV_CODEC_ID_MP1 : AV_CODEC_ID_MP2;
    sinkToldLayout_ = false;
    qCInfo(lcCamera, "set up audiodecoder");
    setupAudioDecoder();
}

// The order matters: the player reads the audio decoder context until it is gone, and a connection
// that died must not hold the close longer than closeTimeLimit.
RTSPPlayer::~RTSPPlayer()
{
    // The sound first: its output thread reads the input's time bases until it has stopped.
    if (audioController_)
        audioController_->_stopAudio();
    audioController_.reset();
    // The camera is told goodbye even when the owner asked to stop, or its session lingers there.
    deadline_.abortWhen(nullptr);
    deadline_.arm(closeTimeLimit);
    drawScaler_.reset();
    img_convert_ctx.reset();
    freePicture(picture_);
    packet.reset();
    pFrame.reset();
    decoded_.reset();
    pCodecCtx.reset();
    pFormatCtx.reset();
    audioPacketQueue.reset(); // releases the packets still queued
    _audioCodecContext.reset();
    if (networkInitialised_)
        avformat_network_deinit();
}

int RTSPPlayer::sourceWidth() const { return pCodecCtx->width; }
int RTSPPlayer::sourceHeight() const { return pCodecCtx->height; }

double RTSPPlayer::duration() const
{
    return static_cast<double>(pFormatCtx->duration) / 1000000.0;
}

double RTSPPlayer::pictureTime() const
{
    if (!pFrame || pFrame->best_effort_timestamp == AV_NOPTS_VALUE)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(pFrame->best_effort_timestamp) * av_q2d(pFormatCtx->streams[videoStream_]->time_base);
}

// The sound an encoder puts ahead of the first real sample, and the decoder's own delay, which a live
// stream's time stamps do not account for: without taking them off, the sound is heard that much after
// its picture. AAC-LC encoders prime 1024 samples; MPEG audio layer III delays 529 samples in the
// decoder's filter bank and about 576 in a common encoder. Other codecs keep their time.
double RTSPPlayer::primingSeconds(const AVCodecContext &codec)
{
    if (codec.sample_rate <= 0)
        return 0;
    switch (codec.codec_id) {
    case AV_CODEC_ID_AAC:
        return 1024.0 / codec.sample_rate;
    case AV_CODEC_ID_MP3:
        return (576.0 + 529.0) / codec.sample_rate;
    default:
        return 0;
    }
}

double RTSPPlayer::arrivalPlayAt(const AVPacket &packet)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!live_ || packet.pts == AV_NOPTS_VALUE || audioStream_ < 0)
        return none;
    const double stamp = static_cast<double>(packet.pts) * av_q2d(pFormatCtx->streams[audioStream_]->time_base);
    const double playAt = presentationClock_->seenAt(stamp - audioPrimingSeconds_);
    const double now = PresentationClock::now();
    if (std::fabs(playAt - now) > maxAudioOffsetSeconds)
        return none;
    // Sound that comes after its time cannot be heard sooner: it is late by its way here, not by anything
    // the player could skip (see hearingPathSeconds).
    return playAt + arrivalDelay_.note(playAt, now + hearingPathSeconds);
}

double RTSPPlayer::currentTime() const
{
    const AVRational base = pFormatCtx->streams[videoStream_]->time_base;
    return static_cast<double>(base.num) * static_cast<double>(lastPacketPts_) / static_cast<double>(base.den);
}

void RTSPPlayer::closeAudio()
{
    if (audioController_)
        audioController_->_stopAudio();
    primed = false;
}

int RTSPPlayer::audioPacketQueueCount() const
{
    return audioPacketQueue ? audioPacketQueue->count() : 0;
}

} // namespace camera
