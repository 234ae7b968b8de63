/*
 * Runs jobs on one owned thread whose Qt event loop also serves the objects made there. Jobs wait
 * in a list under the lock, and a queued call to the relay makes the loop drain it. The phase goes
 * from idle to running to ended and never back, so an object starts its thread at most once.
 */
#include "CallbackThread.h"

#include <QEventLoop>
#include <QObject>

namespace camera {

// Wakes the thread for its jobs; the wake-up carries no data of its own.
class CallbackThread::Relay : public QObject
{
    Q_OBJECT
public:
    explicit Relay(CallbackThread &owner)
        : owner_(owner)
    {
    }
    Q_INVOKABLE void runJobs() { owner_.runJobs(); }

private:
    CallbackThread &owner_;
};

CallbackThread::~CallbackThread()
{
    stop([] {});
}

bool CallbackThread::start(const std::function<bool()> &setUp)
{
    std::unique_lock guard(lock_);
    if (phase_ != Phase::Idle)
        return false;
    thread_ = std::thread([this, setUp] { run(setUp); });
    changed_.wait(guard, [this] { return phase_ != Phase::Idle; });
    const bool running = phase_ == Phase::Running;
    // Released before the join, since the ending thread needs the lock for its last steps.
    guard.unlock();
    if (!running)
        thread_.join();
    return running;
}

void CallbackThread::run(const std::function<bool()> &setUp)
{
    // Loop and relay are made on this thread, so queued calls to the relay are delivered here.
    QEventLoop loop;
    Relay relay(*this);
    const bool ready = setUp();
    {
        const std::lock_guard guard(lock_);
        id_ = std::this_thread::get_id();
        relay_ = &relay;
        loop_ = &loop;
        phase_ = ready ? Phase::Running : Phase::Ended;
        changed_.notify_all();
    }
    if (ready)
        loop.exec();
    const std::lock_guard guard(lock_);
    relay_ = nullptr;
    loop_ = nullptr;
    jobs_.clear();
    phase_ = Phase::Ended;
    changed_.notify_all();
}

bool CallbackThread::post(std::function<void()> job)
{
    const std::lock_guard guard(lock_);
    if (phase_ != Phase::Running)
        return false;
    jobs_.push_back(std::move(job));
    // One wake-up serves a whole batch: three posts before the loop turns give one queued call and
    // three jobs.
    if (!wakePosted_) {
        wakePosted_ = true;
        // Under the lock, so the relay cannot go away meanwhile; posting calls nothing of ours.
        QMetaObject::invokeMethod(relay_, "runJobs", Qt::QueuedConnection);
    }
    return true;
}

void CallbackThread::runJobs()
{
    std::deque<std::function<void()>> jobs;
    {
        const std::lock_guard guard(lock_);
        // Swapped out so that jobs run without the lock and may post again; such a job goes into
        // the next batch.
        jobs.swap(jobs_);
        wakePosted_ = false;
    }
    for (const auto &job : jobs)
        job();
}

bool CallbackThread::call(const std::function<void()> &job)
{
    if (isCurrent()) {
        job();
        return true;
    }
    bool done = false;
    const bool posted = post([this, &job, &done] {
        job();
        const std::lock_guard guard(lock_);
        done = true;
        changed_.notify_all();
    });
    if (!posted)
        return false;
    std::unique_lock guard(lock_);
    // The job refers to locals here, so this waits until it has run or the loop has ended and
    // dropped it.
    changed_.wait(guard, [this, &done] { return done || phase_ == Phase::Ended; });
    return done;
}

bool CallbackThread::isCurrent() const
{
    const std::lock_guard guard(lock_);
    return phase_ == Phase::Running && id_ == std::this_thread::get_id();
}

void CallbackThread::stop(const std::function<void()> &tearDown)
{
    call([this, &tearDown] {
        tearDown();
        loop_->quit();
    });
    // A repeated stop, or one without a start, finds nothing to join.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

} // namespace camera

#include "CallbackThread.moc"
