#pragma once
/** @brief Reads one camera stream: decodes its pictures, scales them for the screens and queues its audio
 *  packets for the audio player. */

#include "ArrivalDelay.h"
#include "IoDeadline.h"
#include "LiveLag.h"
#include "Picture.h"
#include "audio/AudioPlayer.h"
#include "audio/PresentationClock.h"
#include "ffmpeg/FFmpeg.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

namespace camera {

class AudioPacketQueue;
class PacketSink;
struct StreamLayout;

// The reader has no thread and no timer of its own: its stream's thread (LiveStream) opens and steps
// it, and every call comes from there. Audio packets travel one way to the audio player through the
// reader's packet queue, guarded by the queue's own lock; the player takes them from there (on this
// thread and on its output's) and never calls the reader.
class RTSPPlayer
{
    friend struct ReaderTools; // the tests' picture dump

public:
    // An unreachable or silent camera may hold the calling thread this long at most: opening as a
    // whole, and each step, give up then.
    static constexpr std::chrono::seconds ioTimeLimit{5};
    // Closing sends the camera a last request; a dead connection must not hold teardown (or the program's
    // end) longer. A camera in the house answers in milliseconds.
    static constexpr std::chrono::milliseconds closeTimeLimit{300};
    // A live picture further behind the newest one received is stale and not shown...
    static constexpr double maxLagSeconds = 0.3;
    // ...and once one was stale, pictures are dropped until one is this close, so the view jumps to
    // the present instead of dropping a picture now and then to hover at the limit.
    static constexpr double catchUpLagSeconds = 0.1;
    // A live stream's sound waiting for a player that does not take it (its device stalled) is kept this
    // long at most: older is dropped, so such a player plays the present again. In play, sound that
    // would be heard late is dropped where it is heard (see DecodingOutputQueue): dropped here, while
    // buffers are on their way to the device, it would leave gaps and stay late.
    static constexpr double maxAudioTrailSeconds = 1.0;
    // Sound that arrives stamped further than this from the picture on screen has stamps that do not
    // compare with the pictures' (a camera that restamped one track, or a burst held back that long): it
    // plays as it comes. Closer, it is heard with its picture (or as much after it as it came late), and
    // what would be heard later still is dropped, however late: a backlog of our own (a sound device slow
    // to start) must not trail the picture.
    static constexpr double maxAudioOffsetSeconds = 1.0;
    // Sound goes to the device no sooner than this after it arrives (the output feeds it every 10 ms):
    // sound that arrives closer to its time than this counts as late by the difference, so that the device
    // is not left empty waiting for it (an emptied device starts again only after a gap of its own).
    static constexpr double hearingPathSeconds = 0.015;

    // Why an open gave no reader.
    enum class OpenFailure {
        None,
        Refused, // the camera turned the user name or password away
        Unreachable, // no connection, no answer in time, or no stream information
        Unsupported, // no usable video stream or decoder
        TooLarge, // the pictures are larger than any camera of a house sends (see maxPictureSide)
        NoPicture, // connected, but no picture came in time
        NameNotFound, // the name servers know no such camera host
        NoNameAnswer, // no name server answered in time
    };

    // Largest picture taken: a side of 8192 and 4096 x 4096 pixels in all. A larger one is refused
    // before anything is allocated for it; the decoders refuse larger pictures that come later.
    static constexpr int maxPictureSide = 8192;
    static constexpr qint64 maxPicturePixels = 4096LL * 4096;
    static bool isPictureSizeTaken(int width, int height);

    // An open reader, or none when the stream cannot be opened. Blocks while connecting. A live stream is
    // not analysed: what its pictures and sound are comes from the session description and its first
    // picture, which the open decodes (the first step returns it at once).
    static std::unique_ptr<RTSPPlayer> initWithVideo(const QString &url, bool usesTcp);
    // The same; every blocking call of the reader (opening, stepping) also gives up as soon as `abort` is
    // set, and `failure` (when given) tells why no reader came.
    static std::unique_ptr<RTSPPlayer> initWithVideo(const QString &url, bool usesTcp, const std::atomic<bool> *abort,
                                                     OpenFailure *failure);
    // The same; a live stream's packets also go to `sink` as they are read, from the open on (it must
    // outlive the reader).
    static std::unique_ptr<RTSPPlayer> initWithVideo(const QString &url, bool usesTcp, const std::atomic<bool> *abort,
                                                     OpenFailure *failure, PacketSink *sink);
    ~RTSPPlayer();
    RTSPPlayer(const RTSPPlayer &) = delete;
    RTSPPlayer &operator=(const RTSPPlayer &) = delete;

    // Reads packets until one more video picture is decoded (true), or the stream ends or fails (false).
    bool stepFrame();
    // The latest picture at the output size over the reader's own RGB buffer (not copied): show it at
    // once and drop it before the next call, an output size change or the reader's end. Null before the
    // first picture.
    QImage currentImage();

    // The latest picture scaled straight into `target`, in the renderer's own pixel format
    // (QImage::Format_RGB32), at `target`'s size. False before the first picture.
    bool drawPicture(QImage &target);

    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    void setOutputWidth(int width);
    void setOutputHeight(int height);

    // The latest picture at the camera's own size, as decoded (null before the first): a snapshot refers
    // to it.
    const AVFrame *latestFrame() const { return pFrame.get(); }
    // A file's input moves to the key picture at or before `seconds`, its decoder starting afresh there
    // (a time outside what a time stamp can say: a warning, no move). The next step returns the first
    // picture decoded from there.
    void seekTo(double seconds);
    // The time stamp of the latest picture in seconds; NaN before the first or when it has none.
    double pictureTime() const;
    // When a live stream's pictures are seen (the screen notes it), so that its sound waits for them.
    const std::shared_ptr<PresentationClock> &presentationClock() const { return presentationClock_; }

    int sourceWidth() const;
    int sourceHeight() const;
    double duration() const;
    double currentTime() const;
    // The RGB picture that images are built over (filled by currentImage).
    const Picture &picture() const { return picture_; }

    void closeAudio();

    // How many audio packets wait in the queue for the player.
    int audioPacketQueueCount() const;
    const AVCodecContext *audioCodecContext() const { return _audioCodecContext.get(); }
    AudioPlayer *audioController() const { return audioController_.get(); }
    // Readers opened from now on get their audio player from `factory`; without one, audio is released.
    static void setAudioPlayerFactory(AudioPlayerFactory factory);

    // In the background (its screen covered) the reader decodes key pictures only and drops its sound:
    // nobody sees or hears it, and the screen on top reads the camera itself. Back in front, pictures
    // come again from the next key picture on (those between would lack what they are built on).
    void setInBackground(bool background);
    bool inBackground() const { return background_; }
    // From now on the reader is in the background while `*shown` is false, checked at every packet.
    void followShown(const std::atomic<bool> *shown) { shown_ = shown; }
    // From now on the reader drops its sound while `*sound` is false (the grid of cameras plays none).
    void followSound(const std::atomic<bool> *sound) { sound_ = sound; }

    // Packets arrive as the camera sends them (RTSP, RTP); a file is read as fast as it is asked for.
    bool isLive() const { return live_; }
    int videoStream() const { return videoStream_; }
    int audioStream() const { return audioStream_; }
    // How often the scaler has been built (for tests and the benchmark).
    int scalerBuilds() const { return scalerBuilds_; }

private:
    RTSPPlayer() = default;
    bool open(const QString &url, bool usesTcp, OpenFailure &failure);
    bool openInput(const QString &url, bool usesTcp, OpenFailure &failure);
    bool findStreamInfo();
    bool decodeFirstPicture(OpenFailure &failure);
    QSize declaredTooLarge_; // a video stream's declared size over the limit, if any
    bool firstPictureWaiting_ = false; // decoded by the open, not yet returned by a step
    bool audioLayerUnknown_ = false; // MPEG audio whose layer the first audio packet tells
    bool findStreams();
    bool openVideoDecoder();
    void setupAudioDecoder();
    bool awaitsMpegAudioLayer() const;
    void identifyMpegAudio(const AVPacket &first);
    void setupScaler();
    bool convertFrameToRGB();
    static QImage imageFromAVPicture(const Picture &picture, int width, int height);

    bool readNextPacket();
    void routePacket();
    void tellSink();
    std::shared_ptr<const StreamLayout> layout() const;
    void queueAudioPacket();
    bool receivePicture();
    bool isStale(const AVFrame &frame);
    bool holdsAudioBack() const;
    double arrivalPlayAt(const AVPacket &packet);
    static double primingSeconds(const AVCodecContext &codec);

    PacketSink *sink_ = nullptr;
    bool sinkToldConnection_ = false;
    bool sinkToldLayout_ = false; // told again once MPEG audio's layer is known
    double sinkSeconds_ = 0; // the last packet time stamp told

    bool networkInitialised_ = false;
    IoDeadline deadline_;
    ff::FormatContextPtr pFormatCtx;
    ff::CodecContextPtr pCodecCtx;
    ff::FramePtr pFrame;
    ff::FramePtr decoded_; // receives from the decoder, so a failed receive keeps pFrame's picture
    ff::PacketPtr packet = ff::makePacket();
    std::int64_t lastPacketPts_ = std::numeric_limits<std::int64_t>::min(); // FFmpeg's "no time stamp"
    Picture picture_;
    int videoStream_ = -1;
    int audioStream_ = -1;
    ff::ScalerPtr img_convert_ctx;
    ff::ScalerPtr drawScaler_; // for drawPicture, rebuilt only when a size or format changes
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int scalerBuilds_ = 0;
    struct ScalerSource
    {
        int width = 0;
        int height = 0;
        int format = -1;
        bool operator==(const ScalerSource &) const = default;
    } scalerSource_;

    bool live_ = false;
    LiveLag lag_;
    bool catchingUp_ = false;
    bool showedPicture_ = false; // a fresh picture has been decoded since opening
    bool background_ = false;
    const std::atomic<bool> *shown_ = nullptr;
    const std::atomic<bool> *sound_ = nullptr;
    bool awaitingKey_ = false; // back from the background: pictures before the next key picture are not shown

    ff::CodecContextPtr _audioCodecContext;
    std::unique_ptr<AudioPacketQueue> audioPacketQueue;
    double audioPrimingSeconds_ = 0;
    ArrivalDelay arrivalDelay_;
    bool primed = false;
    std::unique_ptr<AudioPlayer> audioController_;
    const std::shared_ptr<PresentationClock> presentationClock_ = std::make_shared<PresentationClock>();
};

} // namespace camera
