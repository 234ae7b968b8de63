#pragma once
/** @brief The output queue's own thread: an event loop for the sound device, and jobs handed to it. */

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QEventLoop;
class QObject;

namespace camera {

// Everything handed between threads goes through the job list under one std::mutex, never through a
// Qt event's payload: the thread sanitizer sees the hand-over, and a job can wait for its result.
class CallbackThread
{
public:
    CallbackThread() = default;
    ~CallbackThread();
    CallbackThread(const CallbackThread &) = delete;
    CallbackThread &operator=(const CallbackThread &) = delete;

    // Starts the thread and runs `setUp` on it; false, with the thread ended, when that gives false.
    bool start(const std::function<bool()> &setUp);
    // Runs `job` on the thread and returns when it has run; runs it at once when called on the thread.
    // False (job not run) when the thread is not running.
    bool call(const std::function<void()> &job);
    // Runs `job` on the thread soon; false when the thread is not running.
    bool post(std::function<void()> job);
    bool isCurrent() const;
    // Runs `tearDown` on the thread, ends the thread and waits for it; jobs not yet run are dropped.
    void stop(const std::function<void()> &tearDown);

private:
    enum class Phase { Idle, Running, Ended };
    class Relay;

    void run(const std::function<bool()> &setUp);
    void runJobs();

    std::thread thread_;
    std::thread::id id_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool wakePosted_ = false;
    Phase phase_ = Phase::Idle;
    QObject *relay_ = nullptr; // lives on the thread; receives the wake-ups
    QEventLoop *loop_ = nullptr; // used on the thread only
};

} // namespace camera
