#pragma once
/** @brief Work handed to another thread through a lock of our own; Qt's event queue only wakes the receiver. */

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace history {

// The receiver has an invokable slot (named at construction) that calls run() on its own thread. The
// work itself never travels in a Qt event, so the hand-over is one that ThreadSanitizer sees.
class Handoff
{
public:
    Handoff(QObject *receiver, const char *slot)
        : m_receiver(receiver)
        , m_slot(slot)
    {
    }

    void post(std::function<void()> job)
    {
        {
            const std::lock_guard guard(m_lock);
            m_jobs.push_back(std::move(job));
        }
        QMetaObject::invokeMethod(m_receiver, m_slot, Qt::QueuedConnection);
    }

    // On the receiver's thread: everything posted so far, in order. A job may delete the receiver (and
    // with it this hand-off) if it is the last one ever posted: nothing here is touched after the swap.
    void run()
    {
        std::deque<std::function<void()>> jobs;
        {
            const std::lock_guard guard(m_lock);
            jobs.swap(m_jobs);
        }
        for (const auto &job : jobs)
            job();
    }

private:
    QObject *m_receiver;
    const char *m_slot;
    std::mutex m_lock;
    std::deque<std::function<void()>> m_jobs;
};

} // namespace history
