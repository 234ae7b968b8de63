#pragma once
/** @brief One camera stream on a thread of its own: opens, reads, decodes, scales, reconnects, and
 *  publishes the newest picture ready to draw and the stream's status. */

#include "ffmpeg/FFmpeg.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace camera {

class RetrySchedule;

class RTSPPlayer;
class Recording;

// What the stream is doing, as the screens tell the user.
enum class StreamState {
    Connecting,
    Live, // pictures are coming
    Refused, // wrong user name or password
    BasicRefused, // the camera asks for the password in the clear, which the settings do not allow
    Unreachable,
    Unsupported, // the camera sends nothing this program can show
    TooLarge, // the camera's pictures are larger than any this program takes
    NoPicture, // the camera answers but sends no picture
    NameNotFound, // its host name is unknown to the name servers
    NoNameAnswer, // no name server answers
    Ended, // the stream stopped after it had shown pictures
};

struct StreamStatus
{
    StreamState state = StreamState::Connecting;
    // Whole seconds until the next attempt while failed or ended (rounded up), else 0.
    int retryInSeconds = 0;
    // Live, but no new picture for this many whole seconds (at least frozenAfter), else 0.
    int frozenSeconds = 0;
};

// The screen's thread only takes what the stream's thread published; nothing here waits on the
// network or a decoder. Dropping the stream returns at once: its thread ends on its own (its last
// request to the camera bounded by the reader's close limit), and threads still ending are joined
// before the program ends.
class LiveStream
{
public:
    // A live stream whose newest picture is this old is frozen (see StreamStatus::frozenSeconds).
    static constexpr std::chrono::seconds frozenAfter{1};

    // Opens `url` from now on (`usesTcp`: RTSP interleaved over TCP). Pictures are scaled to fit `box`
    // with the camera's aspect; an empty box keeps the camera's own size. `turned`: pictures come a
    // quarter turn clockwise, and `box` is the turned picture's.
    LiveStream(const QString &url, bool usesTcp, QSize box, bool turned = false);
    const QString &url() const;
    ~LiveStream();
    LiveStream(const LiveStream &) = delete;
    LiveStream &operator=(const LiveStream &) = delete;

    // The newest picture not yet taken (QImage::Format_RGB32); null when none came since the last take.
    QImage takePicture();
    StreamStatus status() const;
    // Pictures from now on as the constructor's `box` and `turned` say, no larger than the camera's own
    // size or the first box, whichever is larger (a zoom may ask for more than the camera sends). The
    // screen in front sets its own: one stream serves the camera page and the full view. A picture made
    // the other way round is not taken.
    void setView(QSize box, bool turned);
    // Whether `holder` (a screen) wants the stream now. While no holder does (their screens are covered),
    // a live stream decodes key pictures only and drops its sound (see RTSPPlayer::setInBackground); the
    // newest key picture is ready when one wants it again. Wanted until a holder says otherwise.
    void setWanted(const void *holder, bool wanted);
    // `notice` is called on the stream's thread when a picture is ready to take after the last was
    // taken (at most once between two takes, whoever takes them): it must only hand the news to the
    // holder's own thread. An empty notice removes the holder's; once this returns, the old notice is
    // never called again (so a holder removes it before it ends).
    void setArrivalNotice(const void *holder, std::function<void()> notice);
    // The newest picture at the camera's own size, as decoded (referred to, not copied), and when it came;
    // a null frame before the first. Kept while the stream reconnects: a frozen camera's last picture.
    struct FullPicture
    {
        ff::FramePtr frame;
        std::chrono::steady_clock::time_point cameAt;
    };
    FullPicture fullPicture() const;
    // Starts a clip into `path`: the last seconds the stream keeps (see PacketRing) and what follows (see
    // Recording); none before the connection's first key picture. A clip still being written is stopped
    // first; a new connection (the camera reconnected) or the stream's end stops the clip.
    std::shared_ptr<Recording> record(const QString &path);
    // The clip begun last (being written or ended); none before the first.
    std::shared_ptr<Recording> recording() const;
    // Whether its sound plays (while wanted); it does until told otherwise.
    void setSound(bool on);
    // Tries again now: a failed or ended stream does not wait for its next attempt, and a connecting or
    // frozen one starts over. A refused login still waits (see RefusalMemory).
    void retry();
    // Attempts to open the camera so far.
    int opens() const;

    // Threads of dropped streams that have not ended yet.
    static int endingThreads();

    // The largest size of `source`'s aspect inside `box` (at least 1 x 1), never larger than `source`
    // (the window scales a small picture up as well as the stream would); `source` when `box` is empty.
    static QSize fitted(QSize source, QSize box);
    // The size of the pictures made from `source` for `box`, the first box being `firstBox` (see setView).
    static QSize pictureSize(QSize source, QSize box, QSize firstBox);

private:
    struct Shared;
    class FailureLog;
    static void run(std::shared_ptr<Shared> shared);
    // One attempt: opens the camera, then shows its pictures until its stream ends; what it ended in.
    static StreamState attempt(Shared &shared, RetrySchedule &schedule, FailureLog &log);
    // Steps the reader until its stream ends or the stream is dropped; true when pictures came.
    static bool play(RTSPPlayer &reader, Shared &shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace camera
