#include "LiveStream.h"

#include "EndingThreads.h"
#include "FramePool.h"
#include "Log.h"
#include "LibraryLog.h"
#include "PacketRing.h"
#include "RTSPPlayer.h"
#include "Recording.h"
#include "RefusalMemory.h"
#include "RetrySchedule.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QTransform>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace camera {

using Clock = std::chrono::steady_clock;

struct LiveStream::Shared : PacketSink
{
    Shared(const QString &url, bool usesTcp, QSize box, bool turned)
        : url(url)
        , usesTcp(usesTcp)
        , firstBox(box)
        , turned(turned)
        , box(box)
    {
    }

    const QString url;
    const bool usesTcp;
    const QSize firstBox;
    std::atomic<bool> stopping = false;
    std::atomic<bool> cut = false; // the reader gives up: stopping, or a retry asked for
    std::atomic<bool> wanted = true;
    std::atomic<bool> sound = true;
    std::atomic<bool> finished = false;
    std::atomic<int> opens = 0;
    FramePool pool;

    mutable std::mutex lock;
    std::condition_variable wake;
    bool turned;
    QSize box;
    std::set<const void *> wanters;
    std::map<const void *, std::function<void()>> notices;
    bool retryAsked = false;
    QImage newest;
    bool newestTurned = false;
    Clock::time_point publishedAt;
    double newestTime = 0; // its time stamp, for the clock its reader's sound follows
    std::shared_ptr<PresentationClock> newestClock;
    bool fresh = false;
    StreamState state = StreamState::Connecting;
    Clock::time_point retryAt;

    // What a snapshot or a clip takes; its own lock, so the packets' way does not wait on the pictures'.
    mutable std::mutex keepLock;
    ff::FramePtr full = ff::makeFrame();
    Clock::time_point fullAt;
    PacketRing ring;
    std::shared_ptr<Recording> recording;

    void streamsKnown(std::shared_ptr<const StreamLayout> layout, bool newConnection) override
    {
        const std::lock_guard guard(keepLock);
        if (!newConnection) {
            ring.setLayout(std::move(layout));
            return;
        }
        ring.restart(std::move(layout));
        if (recording)
            std::exchange(recording, nullptr)->stop();
    }
    void packetRead(const AVPacket &packet, bool video, double seconds) override
    {
        const std::lock_guard guard(keepLock);
        ring.push(packet, video, seconds);
        if (recording)
            recording->push(packet, video, seconds);
    }
    void keepFull(const RTSPPlayer &reader)
    {
        const AVFrame *frame = reader.latestFrame();
        ff::FramePtr copy = frame ? ff::referTo(*frame) : nullptr;
        if (!copy)
            return;
        const std::lock_guard guard(keepLock);
        full = std::move(copy);
        fullAt = Clock::now();
    }

    void setState(StreamState to)
    {
        const std::lock_guard guard(lock);
        state = to;
        if (to == StreamState::Live)
            publishedAt = Clock::now(); // the first picture is on its way: not frozen
    }
    // The reader's latest picture as the screen draws it; null when there is none. Turned here, the
    // window draws it without turning it: a turned draw costs the window several times more.
    QImage draw(RTSPPlayer &reader, bool &madeTurned)
    {
        const QSize source(reader.sourceWidth(), reader.sourceHeight());
        QSize size;
        {
            const std::lock_guard guard(lock);
            madeTurned = turned;
            size = turned ? pictureSize(source, box.transposed(), firstBox.transposed())
                          : pictureSize(source, box, firstBox);
        }
        QImage picture = pool.take(size);
        if (!reader.drawPicture(picture))
            return {};
        return madeTurned ? picture.transformed(QTransform().rotate(90)) : picture;
    }
    void publish(QImage picture, bool madeTurned, const RTSPPlayer &reader)
    {
        const std::lock_guard guard(lock);
        newest = std::move(picture);
        newestTurned = madeTurned;
        newestTime = reader.pictureTime();
        newestClock = reader.presentationClock();
        publishedAt = Clock::now();
        // Told once until taken: a holder that has not taken the last one yet already knows.
        if (!std::exchange(fresh, true)) {
            for (const auto &[holder, notice] : notices)
                notice();
        }
    }
    // A new attempt begins: a retry asked for until now is done with it.
    void beginAttempt()
    {
        const std::lock_guard guard(lock);
        retryAsked = false;
        cut.store(stopping.load());
    }
    bool takeRetry()
    {
        const std::lock_guard guard(lock);
        return std::exchange(retryAsked, false);
    }
    // A file is shown at the screen's pace: the next picture is read once this one has been taken.
    void waitTaken()
    {
        std::unique_lock guard(lock);
        wake.wait(guard, [this] { return stopping.load() || (wanted.load() && !fresh); });
    }
    // Shows `failed` until the next attempt, or returns at once when the stream is being dropped.
    // A retry asked for cuts the wait short, unless `failed` is a refused login.
    void waitRetry(StreamState failed, Clock::duration wait)
    {
        std::unique_lock guard(lock);
        state = failed;
        retryAt = Clock::now() + wait;
        const bool retryCuts = failed != StreamState::Refused;
        wake.wait_until(guard, retryAt, [this, retryCuts] { return stopping.load() || (retryCuts && retryAsked); });
        retryAsked = false;
    }
};

namespace {

StreamState failureState(RTSPPlayer::OpenFailure failure)
{
    switch (failure) {
    case RTSPPlayer::OpenFailure::Refused:
        return StreamState::Refused;
    case RTSPPlayer::OpenFailure::BasicRefused:
        return StreamState::BasicRefused;
    case RTSPPlayer::OpenFailure::Unsupported:
        return StreamState::Unsupported;
    case RTSPPlayer::OpenFailure::TooLarge:
        return StreamState::TooLarge;
    case RTSPPlayer::OpenFailure::NoPicture:
        return StreamState::NoPicture;
    case RTSPPlayer::OpenFailure::NameNotFound:
        return StreamState::NameNotFound;
    case RTSPPlayer::OpenFailure::NoNameAnswer:
        return StreamState::NoNameAnswer;
    default:
        return StreamState::Unreachable;
    }
}

} // namespace

// A camera that stays away is said once when it goes and once when it is back, not at every retry: an
// open that may only repeat the failure before it runs with FFmpeg's messages quiet, and says nothing.
class LiveStream::FailureLog
{
public:
    bool repeating() const { return failures_ > 0; }
    void opened()
    {
        if (failures_ > 0)
            qCInfo(lcCamera, "camera stream open again after %d failed attempts", failures_);
        failures_ = 0;
    }
    void ended() { qCInfo(lcCamera, "camera stream ended; trying again"); }
    void failed(StreamState state)
    {
        if (failures_ == 0 || state != last_)
            qCInfo(lcCamera, "camera stream did not open (%s); trying again until it does", stateName(state));
        last_ = state;
        ++failures_;
    }

private:
    static const char *stateName(StreamState state)
    {
        switch (state) {
        case StreamState::Refused:
            return "refused";
        case StreamState::BasicRefused:
            return "the camera asks for basic login, not allowed";
        case StreamState::Unsupported:
            return "unsupported";
        case StreamState::TooLarge:
            return "pictures too large";
        case StreamState::NoPicture:
            return "no picture";
        case StreamState::NameNotFound:
            return "host name not found";
        case StreamState::NoNameAnswer:
            return "no name server answer";
        default:
            return "unreachable";
        }
    }

    int failures_ = 0;
    StreamState last_ = StreamState::Unreachable;
};

bool LiveStream::play(RTSPPlayer &reader, Shared &shared)
{
    bool showed = false;
    while (!shared.stopping.load() && reader.stepFrame()) {
        if (!showed)
            shared.setState(StreamState::Live);
        showed = true;
        shared.keepFull(reader);
        bool turned = false;
        if (QImage picture = shared.draw(reader, turned); !picture.isNull())
            shared.publish(std::move(picture), turned, reader);
        if (!reader.isLive())
            shared.waitTaken();
    }
    return showed;
}

LiveStream::LiveStream(const QString &url, bool usesTcp, QSize box, bool turned)
    : shared_(std::make_shared<Shared>(url, usesTcp, box, turned))
    , thread_(&LiveStream::run, shared_)
{
}

LiveStream::~LiveStream()
{
    {
        // Under the lock: a waiting thread sees the flags or the wake-up, and an attempt that begins
        // meanwhile does not clear the cut.
        const std::lock_guard guard(shared_->lock);
        shared_->stopping.store(true);
        shared_->cut.store(true);
    }
    shared_->wake.notify_all();
    {
        const std::lock_guard guard(shared_->keepLock);
        if (shared_->recording)
            std::exchange(shared_->recording, nullptr)->stop();
    }
    // The finished flag lives as long as the shared state, which the thread holds until its end.
    endInBackground(std::move(thread_), std::shared_ptr<const std::atomic<bool>>(shared_, &shared_->finished));
}

void LiveStream::run(std::shared_ptr<Shared> shared)
{
    RetrySchedule schedule;
    FailureLog log;
    while (!shared->stopping.load()) {
        // A login refused lately, by this stream or one before it, is not tried again sooner.
        if (const Clock::duration wait = RefusalMemory::shared().wait(shared->url); wait > Clock::duration::zero()) {
            shared->waitRetry(StreamState::Refused, wait);
            continue;
        }
        shared->setState(StreamState::Connecting);
        shared->beginAttempt();
        shared->opens.fetch_add(1);
        const StreamState failed = attempt(*shared, schedule, log);
        if (shared->stopping.load())
            break;
        if (shared->takeRetry() && failed != StreamState::Refused) {
            schedule.reset(); // asked for: at once, and the waits start afresh
            continue;
        }
        shared->waitRetry(failed, schedule.next(failed == StreamState::Refused));
    }
    shared->finished.store(true);
}

StreamState LiveStream::attempt(Shared &shared, RetrySchedule &schedule, FailureLog &log)
{
    RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
    std::unique_ptr<RTSPPlayer> reader;
    {
        const QuietLibraryLog quiet(log.repeating()); // the open only: a stream that plays says what it meets
        reader = RTSPPlayer::initWithVideo(shared.url, shared.usesTcp, &shared.cut, &why, &shared);
    }
    if (!reader) {
        const StreamState failed = failureState(why);
        if (failed == StreamState::Refused)
            RefusalMemory::shared().refused(shared.url);
        if (!shared.stopping.load())
            log.failed(failed);
        return failed;
    }
    RefusalMemory::shared().accepted(shared.url);
    log.opened();
    reader->followShown(&shared.wanted);
    reader->followSound(&shared.sound);
    if (play(*reader, shared))
        schedule.reset();
    reader->closeAudio();
    reader.reset(); // says goodbye to the camera, within the reader's close limit
    if (!shared.stopping.load())
        log.ended();
    return StreamState::Ended;
}

const QString &LiveStream::url() const
{
    return shared_->url;
}

QImage LiveStream::takePicture()
{
    const std::lock_guard guard(shared_->lock);
    if (!shared_->fresh)
        return {};
    shared_->fresh = false;
    shared_->wake.notify_all();
    if (shared_->newestTurned != shared_->turned)
        return {}; // made for the other screen's view: the next one is made for this one
    // Taken now is drawn now: the window draws what it was given before its next frame.
    if (shared_->newestClock)
        shared_->newestClock->pictureShown(shared_->newestTime, PresentationClock::now());
    return std::exchange(shared_->newest, QImage());
}

StreamStatus LiveStream::status() const
{
    const std::lock_guard guard(shared_->lock);
    StreamStatus status{shared_->state, 0, 0};
    const Clock::time_point now = Clock::now();
    if (status.state != StreamState::Connecting && status.state != StreamState::Live) {
        const auto left = std::chrono::ceil<std::chrono::seconds>(shared_->retryAt - now);
        status.retryInSeconds = std::max(0, int(left.count()));
    }
    // A stream in the background gets a key picture now and then: it is not frozen for that.
    const auto still = std::chrono::floor<std::chrono::seconds>(now - shared_->publishedAt);
    if (status.state == StreamState::Live && shared_->wanted.load() && still >= frozenAfter)
        status.frozenSeconds = int(still.count());
    return status;
}

LiveStream::FullPicture LiveStream::fullPicture() const
{
    const std::lock_guard guard(shared_->keepLock);
    if (!shared_->full || !shared_->full->data[0])
        return {};
    return {ff::referTo(*shared_->full), shared_->fullAt};
}

std::shared_ptr<Recording> LiveStream::record(const QString &path)
{
    const std::lock_guard guard(shared_->keepLock);
    if (shared_->recording)
        std::exchange(shared_->recording, nullptr)->stop();
    std::vector<KeptPacket> preRoll = shared_->ring.recent(PacketRing::keptSeconds);
    if (preRoll.empty() || !shared_->ring.layout())
        return nullptr;
    shared_->recording = std::make_shared<Recording>(path, shared_->ring.layout(), std::move(preRoll),
                                                     shared_->ring.newestSeconds());
    return shared_->recording;
}

std::shared_ptr<Recording> LiveStream::recording() const
{
    const std::lock_guard guard(shared_->keepLock);
    return shared_->recording;
}

void LiveStream::setSound(bool on)
{
    shared_->sound.store(on);
}

void LiveStream::setArrivalNotice(const void *holder, std::function<void()> notice)
{
    const std::lock_guard guard(shared_->lock);
    if (notice)
        shared_->notices[holder] = std::move(notice);
    else
        shared_->notices.erase(holder);
}

void LiveStream::setWanted(const void *holder, bool wanted)
{
    bool changed = false;
    {
        const std::lock_guard guard(shared_->lock);
        if (wanted)
            shared_->wanters.insert(holder);
        else
            shared_->wanters.erase(holder);
        const bool now = !shared_->wanters.empty();
        changed = shared_->wanted.exchange(now) != now;
        if (changed && now)
            shared_->publishedAt = Clock::now(); // back in front: frozen counts from here
    }
    if (changed)
        shared_->wake.notify_all();
}

void LiveStream::retry()
{
    {
        const std::lock_guard guard(shared_->lock);
        shared_->retryAsked = true;
        shared_->cut.store(true);
    }
    shared_->wake.notify_all();
}

void LiveStream::setView(QSize box, bool turned)
{
    const std::lock_guard guard(shared_->lock);
    shared_->box = box;
    shared_->turned = turned;
}

int LiveStream::opens() const
{
    return shared_->opens.load();
}

int LiveStream::endingThreads()
{
    return endingThreadCount();
}

QSize LiveStream::fitted(QSize source, QSize box)
{
    if (source.isEmpty() || box.isEmpty())
        return source;
    return source.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QSize LiveStream::pictureSize(QSize source, QSize box, QSize firstBox)
{
    QSize size = fitted(source, box);
    // A box the window drew at the camera's aspect may have rounded the other way: it stays as it is, so
    // that the window draws the picture unscaled.
    if (std::abs(size.width() - box.width()) <= 1 && std::abs(size.height() - box.height()) <= 1)
        size = box;
    const QSize largest = fitted(source, firstBox).expandedTo(source);
    return size.width() > largest.width() || size.height() > largest.height() ? largest : size;
}

} // namespace camera
