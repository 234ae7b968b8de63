#pragma once
/** @brief Reads one camera stream (or a kept clip): its pictures decoded and drawn at the size a screen
 *  asks for, its sound queued for the audio player in step with them. */

#include "OpenFailure.h"
#include "PictureLimits.h"
#include "PictureOutput.h"
#include "SoundRouting.h"
#include "StreamInput.h"
#include "VideoDecode.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <memory>

namespace camera {

class PacketSink;

// The reader is four stages, each of its own, with data moving one way:
//
//     StreamInput --video packets--> VideoDecode --latest picture--> PictureOutput --> the screen's picture
//          |  \--every live packet, as received--> PacketSink (the clip of the last seconds)
//          \--audio packets--> SoundRouting --queue--> the audio player
//
// Two things travel back, and only these: the size the window draws the picture at (the screen's box,
// given with each drawPicture as the target's size), and the picture clock the sound follows (the
// screen notes on presentationClock() when it shows a picture; SoundRouting reads it to time the sound
// of that picture). The packets' sink is also told the picture size the decoder found (a camera's
// session description need not say it); that goes to the sink, not back into the input.
//
// The reader has no thread and no timer of its own: its stream's thread (LiveStream, ClipPlayer) opens
// and steps it, and every call comes from there. The audio player takes the queued packets on its own
// threads and never calls the reader.
class RTSPPlayer
{
public:
    using OpenFailure = camera::OpenFailure;
    static constexpr auto ioTimeLimit = StreamInput::ioTimeLimit;
    static constexpr double maxLagSeconds = VideoDecode::maxLagSeconds;

    // An open reader, or none when the stream cannot be opened. Blocks while connecting. A live stream is
    // not analysed: what its pictures and sound are comes from the session description and its first
    // picture, which the open decodes (the first step returns it at once).
    static std::unique_ptr<RTSPPlayer> initWithVideo(const QString &url, bool usesTcp);
    // The same; every blocking call of the reader (opening, stepping) also gives up as soon as `abort` is
    // set, `failure` (when given) tells why no reader came, and a live stream's packets also go to `sink`
    // as they are read, from the open on (it must outlive the reader).
    static std::unique_ptr<RTSPPlayer> initWithVideo(const QString &url, bool usesTcp, const std::atomic<bool> *abort,
                                                     OpenFailure *failure, PacketSink *sink = nullptr);
    ~RTSPPlayer();
    RTSPPlayer(const RTSPPlayer &) = delete;
    RTSPPlayer &operator=(const RTSPPlayer &) = delete;

    // Reads packets until one more video picture is decoded (true), or the stream ends or fails (false).
    bool stepFrame();
    // The latest picture scaled straight into `target`, in the renderer's own pixel format
    // (QImage::Format_RGB32), at `target`'s size. False before the first picture.
    bool drawPicture(QImage &target) { return output.draw(decode.latest(), target); }
    // The latest picture at the camera's own size, as decoded (empty before the first): a snapshot refers
    // to it.
    const AVFrame *latestFrame() const { return &decode.latest(); }
    // The time stamp of the latest picture in seconds; NaN before the first or when it has none.
    double pictureTime() const { return decode.pictureTime(); }
    const std::shared_ptr<PresentationClock> &presentationClock() const { return sound.presentationClock(); }

    // A file's input moves to the key picture at or before `seconds`, its decoder starting afresh there
    // (a time outside what a time stamp can say: a warning, no move). The next step returns the first
    // picture decoded from there.
    void seekTo(double seconds);
    int sourceWidth() const { return decode.width(); }
    int sourceHeight() const { return decode.height(); }
    double duration() const { return input.duration(); }
    double currentTime() const { return input.currentTime(); }
    bool isLive() const { return input.isLive(); }
    int videoStream() const { return input.videoIndex(); }
    int audioStream() const { return input.audioIndex(); }

    // In the background (its screen covered) the reader decodes key pictures only and drops its sound:
    // nobody sees or hears it, and the screen on top reads the camera itself.
    void setInBackground(bool background) { decode.setInBackground(background); }
    bool inBackground() const { return decode.inBackground(); }
    // From now on the reader is in the background while `*shown` is false, checked at every packet.
    void followShown(const std::atomic<bool> *flag) { shown = flag; }
    // From now on the reader drops its sound while `*wanted` is false (the grid of cameras plays none).
    void followSound(const std::atomic<bool> *wanted) { soundWanted = wanted; }

    void closeAudio() { sound.closeAudio(); }
    int audioPacketQueueCount() const { return sound.queued(); }
    const AVCodecContext *audioCodecContext() const { return sound.codecContext(); }
    AudioPlayer *audioController() const { return sound.player(); }
    static void setAudioPlayerFactory(AudioPlayerFactory factory) { SoundRouting::setAudioPlayerFactory(std::move(factory)); }

private:
    explicit RTSPPlayer(const std::atomic<bool> *abort) : input(abort) {}
    bool open(const QString &url, bool usesTcp, OpenFailure &failure);
    bool decodeFirstPicture(OpenFailure &failure);
    void routePacket();

    // Declared in the order data flows; ended the other way round, the sound first.
    StreamInput input;
    VideoDecode decode;
    PictureOutput output;
    SoundRouting sound;
    bool firstPictureWaiting = false; // decoded by the open, not yet returned by a step
    const std::atomic<bool> *shown = nullptr;
    const std::atomic<bool> *soundWanted = nullptr;
};

} // namespace camera
