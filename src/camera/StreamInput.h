#pragma once
/** @brief The reader's first stage: opens a camera or a file (its host name looked up first, every blocking
 *  call under a deadline), finds its streams and reads its packets one by one, handing each live one to a
 *  sink as received. */

#include "IoDeadline.h"
#include "OpenFailure.h"
#include "ffmpeg/FFmpeg.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

struct AVStream;

namespace camera {

class PacketSink;
struct StreamLayout;

class StreamInput
{
public:
    // An unreachable or silent camera may hold the calling thread this long at most: opening as a
    // whole, and each step, give up then.
    static constexpr std::chrono::seconds ioTimeLimit{5};
    // Closing sends the camera a last request; a dead connection must not hold teardown (or the program's
    // end) longer. A camera in the house answers in milliseconds.
    static constexpr std::chrono::milliseconds closeTimeLimit{300};

    // Every blocking call also gives up as soon as `*abort` is set (none: only the deadlines count).
    explicit StreamInput(const std::atomic<bool> *abort);
    ~StreamInput(); // says goodbye to the camera within closeTimeLimit
    StreamInput(const StreamInput &) = delete;
    StreamInput &operator=(const StreamInput &) = delete;

    // Opens `url` and finds its video stream (and its audio stream, if any), its declared picture size
    // judged. False with the reason in `failure`.
    bool open(const QString &url, bool usesTcp, OpenFailure &failure);
    // The blocking calls from now on (a step's reads) give up after ioTimeLimit.
    void armStep() { deadline.arm(ioTimeLimit); }
    // The next packet into currentPacket(); false at the end of the stream or on a read error.
    bool read();
    AVPacket &currentPacket() { return *packet; }

    // Packets arrive as the camera sends them (RTSP, RTP); a file is read as fast as it is asked for.
    bool isLive() const { return live; }
    int videoIndex() const { return videoStream; }
    int audioIndex() const { return audioStream; } // -1: none
    const AVStream &stream(int index) const;
    // `stamp` of stream `index` in seconds.
    double seconds(int index, std::int64_t stamp) const;

    // A file's input moves to the key picture at or before `seconds` of the video stream (a time outside
    // what a time stamp can say: a warning, no move).
    bool seek(double seconds);
    double duration() const; // seconds; the unset value (divided likewise) for a live stream
    double currentTime() const; // the last packet's time stamp on the video stream's time base, seconds

    // A camera's session description says "MPEG audio" without the layer; the first audio packet tells
    // it. True while that packet is awaited; identifyMpegAudio reads it from the current packet.
    bool awaitsMpegAudioLayer() const { return audioLayerUnknown; }
    void identifyMpegAudio();

    // From now on each live packet of the video or the audio stream goes to `sink` as it is read (the sink
    // must outlive the input). Told afresh what the streams carry, with the decoder's `pictureSize`
    // once known, when layoutChanged has been called.
    void setSink(PacketSink *to) { sink = to; }
    void tellSink(QSize pictureSize);
    void layoutChanged() { sinkToldLayout = false; }

private:
    bool openInput(const QString &url, bool usesTcp, OpenFailure &failure);
    std::optional<QString> withLoginAsAsked(const QString &url, OpenFailure &failure) const;
    bool findStreamInfo();
    bool findStreams();
    std::shared_ptr<const StreamLayout> layout(QSize pictureSize) const;

    IoDeadline deadline;
    bool networkInitialised = false;
    ff::FormatContextPtr pFormatCtx;
    ff::PacketPtr packet = ff::makePacket();
    std::int64_t lastPacketPts = std::numeric_limits<std::int64_t>::min(); // FFmpeg's "no time stamp"
    int videoStream = -1;
    int audioStream = -1;
    bool live = false;
    QSize declaredTooLarge; // a video stream's declared size over the limit, if any
    bool audioLayerUnknown = false;

    PacketSink *sink = nullptr;
    bool sinkToldConnection = false;
    bool sinkToldLayout = false;
    double sinkSeconds = 0; // the last packet time stamp told
};

} // namespace camera
