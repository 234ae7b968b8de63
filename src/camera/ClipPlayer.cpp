/*
 * Plays a video file on a background thread and leaves its newest picture for another thread to
 * take. The two meet in one Shared object under one lock: the holder writes pause, seek and stop,
 * the thread writes pictures and the position. The thread opens the reader, then loops: take a
 * seek, wait if still, decode, wait for the picture's time, draw, publish.
 */
#include "ClipPlayer.h"

#include "EndingThreads.h"
#include "FramePool.h"
#include "LiveStream.h"
#include "RTSPPlayer.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QFile>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace camera {

using Clock = std::chrono::steady_clock;

// Owned by both the ClipPlayer and the thread's closure: whichever lets go last frees it, so the
// thread may outlive its player.
struct ClipPlayer::Shared
{
    Shared(const QString &path, QSize box)
        : path(path)
        , box(box)
    {
    }

    const QString path;
    const QSize box;
    std::atomic<bool> stopping = false;
    FramePool pool;

    mutable std::mutex lock;
    std::condition_variable wake;
    std::function<void()> notice;
    QImage newest;
    bool fresh = false;
    bool paused = false;
    double seekTo = std::nan(""); // asked for, not yet done
    Position position;

    // Waits until `until` or a change the player must act on (stop, pause, seek); false then.
    bool waitUntil(Clock::time_point until)
    {
        std::unique_lock guard(lock);
        return !wake.wait_until(guard, until, [this] { return stopping.load() || paused || !std::isnan(seekTo); });
    }
    // Waits while paused or at the end, until a seek, a resume or the stop.
    void waitWhileStill()
    {
        std::unique_lock guard(lock);
        // At the end a resume is not enough: ended stays set until takeSeek clears it.
        wake.wait(guard, [this] {
            return stopping.load() || !std::isnan(seekTo) || (!paused && !position.ended);
        });
    }
    double takeSeek()
    {
        const std::lock_guard guard(lock);
        const double asked = std::exchange(seekTo, std::nan(""));
        if (!std::isnan(asked))
            position.ended = false;
        return asked;
    }
    void publish(QImage picture, double seconds)
    {
        const std::lock_guard guard(lock);
        newest = std::move(picture);
        position.seconds = seconds;
        // Only the first picture after a take gives notice; later ones replace it silently. The
        // notice runs with the lock held, so calling back into the player from it would deadlock.
        if (!std::exchange(fresh, true) && notice)
            notice();
    }
    void setEnded()
    {
        const std::lock_guard guard(lock);
        position.ended = true;
    }

    void run();
    void play(RTSPPlayer &reader);
};

void ClipPlayer::Shared::run()
{
    RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
    std::unique_ptr<RTSPPlayer> reader = RTSPPlayer::initWithVideo(path, false, &stopping, &why);
    {
        const std::lock_guard guard(lock);
        position.failed = !reader;
        if (reader)
            position.duration = std::max(0.0, reader->duration());
    }
    if (reader)
        play(*reader);
    // The reader was given the address of stopping, so it must go while this object still lives.
    if (reader) {
        reader->closeAudio();
        reader.reset();
    }
}

// Each picture is shown when its time comes, counted from the first picture after a start, a resume or a
// seek; the pictures between a seek's key picture and its time are decoded and passed over.
void ClipPlayer::Shared::play(RTSPPlayer &reader)
{
    double start = std::nan(""); // the clip's first time stamp
    double anchor = std::nan(""); // the time stamp shown at anchorAt
    Clock::time_point anchorAt;
    double skipUntil = -1;
    bool showOne = false; // moved while paused: the picture there shows all the same
    while (!stopping.load()) {
        if (const double asked = takeSeek(); !std::isnan(asked)) {
            // The reader counts in the clip's own time stamps, the holder from its first picture:
            // with start 1.4 and 10 asked, the reader goes to 11.4 and pictures stamped below
            // 11.38 are passed over.
            reader.seekTo((std::isnan(start) ? 0 : start) + asked);
            skipUntil = (std::isnan(start) ? 0 : start) + asked - 0.02;
            anchor = std::nan("");
            showOne = true;
        }
        bool still = false;
        {
            const std::lock_guard guard(lock);
            still = (paused && !showOne) || position.ended;
        }
        if (still) {
            waitWhileStill();
            anchor = std::nan(""); // the pace starts afresh
            continue;
        }
        // Without a picture the next round finds ended set and waits, instead of decoding again.
        if (!reader.stepFrame()) {
            setEnded();
            continue;
        }
        const double stamp = reader.pictureTime();
        if (std::isnan(start))
            start = std::isnan(stamp) ? 0 : stamp;
        if (!std::isnan(stamp) && stamp < skipUntil)
            continue;
        // The first picture of a run, or one without a stamp, shows at once. Later ones are timed
        // from the anchor, not from the picture before, so small delays do not add up: anchored at
        // 3.0, one stamped 3.5 is due half a second after anchorAt.
        if (std::isnan(anchor) || std::isnan(stamp)) {
            anchor = stamp;
            anchorAt = Clock::now();
        } else if (!waitUntil(anchorAt + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(stamp - anchor)))) {
            continue; // paused, moved or stopped meanwhile: this picture is not shown
        }
        QImage picture = pool.take(LiveStream::fitted(QSize(reader.sourceWidth(), reader.sourceHeight()), box));
        if (reader.drawPicture(picture))
            publish(std::move(picture), std::isnan(stamp) ? 0 : stamp - start);
        showOne = false;
    }
}

ClipPlayer::ClipPlayer(const QString &path, QSize box)
    : shared_(std::make_shared<Shared>(path, box))
{
    runInBackground([shared = shared_] { shared->run(); });
}

ClipPlayer::~ClipPlayer()
{
    {
        const std::lock_guard guard(shared_->lock);
        // Set under the lock, or the thread could miss the wake between testing its condition and
        // going to sleep.
        shared_->stopping.store(true);
        shared_->notice = nullptr;
    }
    shared_->wake.notify_all();
}

QImage ClipPlayer::takePicture()
{
    const std::lock_guard guard(shared_->lock);
    if (!shared_->fresh)
        return {};
    shared_->fresh = false;
    return std::exchange(shared_->newest, QImage());
}

void ClipPlayer::setArrivalNotice(std::function<void()> notice)
{
    // Taking the lock waits out a notice in progress, since publish calls it under the same lock.
    const std::lock_guard guard(shared_->lock);
    shared_->notice = std::move(notice);
}

void ClipPlayer::setPaused(bool paused)
{
    {
        const std::lock_guard guard(shared_->lock);
        shared_->paused = paused;
    }
    shared_->wake.notify_all();
}

bool ClipPlayer::paused() const
{
    const std::lock_guard guard(shared_->lock);
    return shared_->paused;
}

void ClipPlayer::seek(double seconds)
{
    {
        const std::lock_guard guard(shared_->lock);
        // Times before the start become 0, and so does NaN, which would otherwise read as no
        // request.
        shared_->seekTo = std::max(0.0, seconds);
    }
    shared_->wake.notify_all();
}

ClipPlayer::Position ClipPlayer::position() const
{
    const std::lock_guard guard(shared_->lock);
    return shared_->position;
}

} // namespace camera

namespace camera {

double ClipPlayer::durationOf(const QString &path)
{
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, QFile::encodeName(path).constData(), nullptr, nullptr) != 0)
        return 0;
    // FFmpeg gives the length in units of 1/AV_TIME_BASE seconds, so 12500000 is 12.5 s; an
    // unknown length is negative and becomes 0.
    const double seconds = input->duration > 0 ? double(input->duration) / AV_TIME_BASE : 0;
    avformat_close_input(&input);
    return seconds;
}

} // namespace camera
