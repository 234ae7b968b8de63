#pragma once
/** @brief The reader's video stage: decodes the video stream's packets into pictures, dropping a live
 *  stream's pictures that come too late to be shown, and keeps the latest picture. */

#include "LiveLag.h"
#include "OpenFailure.h"
#include "ffmpeg/FFmpeg.h"

#include <QSize>

extern "C" {
#include <libavutil/rational.h>
}

struct AVStream;

namespace camera {

class VideoDecode
{
public:
    // A live picture further behind the newest one received is stale and not shown...
    static constexpr double maxLagSeconds = 0.3;
    // ...and once one was stale, pictures are dropped until one is this close, so the view jumps to
    // the present instead of dropping a picture now and then to hover at the limit.
    static constexpr double catchUpLagSeconds = 0.1;

    // A decoder for `stream`; false when there is none or it does not open (said in FFmpeg's log).
    bool open(const AVStream &stream, bool live);
    // A live stream has just been told to play, at `now` (PresentationClock's seconds).
    void streamStarted(double now) { lag.streamStarted(now); }
    // A video packet has been read: `packet` goes to the decoder (and is released). Its arrival at `now`
    // tells how far later pictures trail the camera.
    void send(AVPacket &packet, double pts, double now);
    // The next picture to show becomes latest(); false when the packets sent so far complete none. A late
    // live picture (see maxLagSeconds), and one that follows a return from the background before the
    // next key picture, is dropped here and never shown.
    bool receive();
    // The input moved: the decoder starts afresh from the next key picture.
    void flush();

    // The latest picture at the camera's own size, as decoded; empty before the first.
    const AVFrame &latest() const { return *pFrame; }
    // Its time stamp in seconds; NaN before the first or when it has none.
    double pictureTime() const;
    int width() const;
    int height() const;
    // Whether what the pictures are is known: a probe cut short leaves it unknown, and nothing can be
    // scaled from that.
    bool knowsPictureFormat() const;
    // The picture size a video packet's own headers declare (a parameter set that the session description
    // did not carry, say), read without decoding: the decoder would set itself up for any size before it
    // refused the picture. Empty where the packet declares none or the codec has no such reader.
    QSize declaredSize(const AVPacket &packet);

    // In the background only key pictures are decoded. Back in front, pictures come again from the next
    // key picture on (those between would lack what they are built on).
    void setInBackground(bool background);
    bool inBackground() const { return background; }
    // A live stream's sound read while its picture is not yet shown (opening), or while the picture
    // catches up after a stall, is as old as the pictures dropped meanwhile: played, it would trail the
    // picture by that much for as long as it plays.
    bool holdsSoundBack() const { return live && (!showedPicture || catchingUp); }

private:
    bool isStale(const AVFrame &frame);

    ff::CodecContextPtr pCodecCtx;
    ff::ParserPtr sizeReader;          // FFmpeg's parser of the codec, for declaredSize
    ff::CodecContextPtr sizeContext;   // its own context, with the stream's parameters
    ff::FramePtr pFrame = ff::makeFrame();
    ff::FramePtr decoded = ff::makeFrame(); // a failed receive keeps pFrame's picture
    AVRational timeBase{0, 1};
    bool live = false;
    LiveLag lag;
    bool catchingUp = false;
    bool showedPicture = false; // a fresh picture has been decoded since opening
    bool background = false;
    bool awaitingKey = false; // back from the background: pictures before the next key picture are not shown
};

} // namespace camera
