#include "LiveStream.h"

#include "FramePool.h"
#include "Log.h"
#include "RTSPPlayer.h"
#include "RefusalMemory.h"
#include "RetrySchedule.h"

#include <QCoreApplication>
#include <QTransform>

#include <atomic>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace camera {

using Clock = std::chrono::steady_clock;

struct LiveStream::Shared
{
    Shared(const QString &url, bool usesTcp, QSize box, bool turned)
        : url(url)
        , usesTcp(usesTcp)
        , turned(turned)
        , firstBox(box)
        , box(box)
    {
    }

    const QString url;
    const bool usesTcp;
    const bool turned;
    const QSize firstBox;
    std::atomic<bool> stopping = false;
    std::atomic<bool> wanted = true;
    std::atomic<bool> finished = false;
    std::atomic<int> opens = 0;
    FramePool pool;

    mutable std::mutex lock;
    std::condition_variable wake;
    QSize box;
    QImage newest;
    double newestTime = 0; // its time stamp, for the clock its reader's sound follows
    std::shared_ptr<PresentationClock> newestClock;
    bool fresh = false;
    StreamState state = StreamState::Connecting;
    Clock::time_point retryAt;

    void setState(StreamState to)
    {
        const std::lock_guard guard(lock);
        state = to;
    }
    // The reader's latest picture as the screen draws it; null when there is none. Turned here, the
    // window draws it without turning it: a turned draw costs the window several times more.
    QImage draw(RTSPPlayer &reader)
    {
        const QSize source(reader.sourceWidth(), reader.sourceHeight());
        QSize size;
        {
            const std::lock_guard guard(lock);
            size = turned ? pictureSize(source, box.transposed(), firstBox.transposed())
                          : pictureSize(source, box, firstBox);
        }
        QImage picture = pool.take(size);
        if (!reader.drawPicture(picture))
            return {};
        return turned ? picture.transformed(QTransform().rotate(90)) : picture;
    }
    void publish(QImage picture, const RTSPPlayer &reader)
    {
        const std::lock_guard guard(lock);
        newest = std::move(picture);
        newestTime = reader.pictureTime();
        newestClock = reader.presentationClock();
        fresh = true;
    }
    // A file is shown at the screen's pace: the next picture is read once this one has been taken.
    void waitTaken()
    {
        std::unique_lock guard(lock);
        wake.wait(guard, [this] { return stopping.load() || (wanted.load() && !fresh); });
    }
    // Shows `failed` until the next attempt, or returns at once when the stream is being dropped.
    void waitRetry(StreamState failed, Clock::duration wait)
    {
        std::unique_lock guard(lock);
        state = failed;
        retryAt = Clock::now() + wait;
        wake.wait_until(guard, retryAt, [this] { return stopping.load(); });
    }
};

namespace {

// Joins the threads of dropped streams once they have ended, and all of them before the program ends.
class Reaper
{
public:
    ~Reaper() { joinAll(); }

    void add(std::thread thread, std::shared_ptr<const std::atomic<bool>> finished)
    {
        const std::lock_guard guard(lock_);
        joinEnded();
        ending_.push_back({std::move(thread), std::move(finished)});
    }
    int count()
    {
        const std::lock_guard guard(lock_);
        joinEnded();
        return int(ending_.size());
    }
    void joinAll()
    {
        std::vector<Ending> all;
        {
            const std::lock_guard guard(lock_);
            all.swap(ending_);
        }
        for (Ending &ending : all)
            ending.thread.join();
    }

private:
    struct Ending
    {
        std::thread thread;
        std::shared_ptr<const std::atomic<bool>> finished;
    };
    // With the lock held. A finished thread is past its last step, so joining it does not wait.
    void joinEnded()
    {
        std::erase_if(ending_, [](Ending &ending) {
            if (!ending.finished->load())
                return false;
            ending.thread.join();
            return true;
        });
    }

    std::mutex lock_;
    std::vector<Ending> ending_;
};

Reaper &reaper()
{
    static Reaper instance;
    // Threads still ending use Qt (logging, the sound device): they end while the application exists.
    static const bool joinedWithApplication = [] {
        if (QCoreApplication::instance())
            qAddPostRoutine([] { reaper().joinAll(); });
        return true;
    }();
    Q_UNUSED(joinedWithApplication);
    return instance;
}

StreamState failureState(RTSPPlayer::OpenFailure failure)
{
    switch (failure) {
    case RTSPPlayer::OpenFailure::Refused:
        return StreamState::Refused;
    case RTSPPlayer::OpenFailure::Unsupported:
        return StreamState::Unsupported;
    case RTSPPlayer::OpenFailure::TooLarge:
        return StreamState::TooLarge;
    default:
        return StreamState::Unreachable;
    }
}

} // namespace

bool LiveStream::play(RTSPPlayer &reader, Shared &shared)
{
    bool showed = false;
    while (!shared.stopping.load() && reader.stepFrame()) {
        if (!showed)
            shared.setState(StreamState::Live);
        showed = true;
        if (QImage picture = shared.draw(reader); !picture.isNull())
            shared.publish(std::move(picture), reader);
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
    shared_->stopping.store(true);
    {
        const std::lock_guard guard(shared_->lock); // a waiting thread sees the flag or the wake-up
    }
    shared_->wake.notify_all();
    // The finished flag lives as long as the shared state, which the thread holds until its end.
    reaper().add(std::move(thread_), std::shared_ptr<const std::atomic<bool>>(shared_, &shared_->finished));
}

void LiveStream::run(std::shared_ptr<Shared> shared)
{
    RetrySchedule schedule;
    while (!shared->stopping.load()) {
        // A login refused lately, by this stream or one before it, is not tried again sooner.
        if (const Clock::duration wait = RefusalMemory::shared().wait(shared->url); wait > Clock::duration::zero()) {
            shared->waitRetry(StreamState::Refused, wait);
            continue;
        }
        shared->setState(StreamState::Connecting);
        shared->opens.fetch_add(1);
        RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
        std::unique_ptr<RTSPPlayer> reader = RTSPPlayer::initWithVideo(shared->url, shared->usesTcp,
                                                                        &shared->stopping, &why);
        StreamState failed = failureState(why);
        if (failed == StreamState::Refused)
            RefusalMemory::shared().refused(shared->url);
        if (reader) {
            RefusalMemory::shared().accepted(shared->url);
            reader->followShown(&shared->wanted);
            if (play(*reader, *shared))
                schedule.reset();
            failed = StreamState::Ended;
            reader->closeAudio();
            reader.reset(); // says goodbye to the camera, within the reader's close limit
        }
        if (shared->stopping.load())
            break;
        qCInfo(lcCamera, "camera stream %s; trying again",
               failed == StreamState::Ended ? "ended" : "did not open");
        shared->waitRetry(failed, schedule.next(failed == StreamState::Refused));
    }
    shared->finished.store(true);
}

QImage LiveStream::takePicture()
{
    const std::lock_guard guard(shared_->lock);
    if (!shared_->fresh)
        return {};
    shared_->fresh = false;
    shared_->wake.notify_all();
    // Taken now is drawn now: the window draws what it was given before its next frame.
    if (shared_->newestClock)
        shared_->newestClock->pictureShown(shared_->newestTime, PresentationClock::now());
    return std::exchange(shared_->newest, QImage());
}

StreamStatus LiveStream::status() const
{
    const std::lock_guard guard(shared_->lock);
    StreamStatus status{shared_->state, 0};
    if (status.state != StreamState::Connecting && status.state != StreamState::Live) {
        const auto left = std::chrono::ceil<std::chrono::seconds>(shared_->retryAt - Clock::now());
        status.retryInSeconds = std::max(0, int(left.count()));
    }
    return status;
}

void LiveStream::setWanted(bool wanted)
{
    if (shared_->wanted.exchange(wanted) == wanted)
        return;
    {
        const std::lock_guard guard(shared_->lock);
    }
    shared_->wake.notify_all();
}

void LiveStream::setBox(QSize box)
{
    const std::lock_guard guard(shared_->lock);
    shared_->box = box;
}

int LiveStream::opens() const
{
    return shared_->opens.load();
}

int LiveStream::endingThreads()
{
    return reaper().count();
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
