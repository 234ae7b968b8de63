/*
 * Keeps threads handed over by callers and joins them once they are done, so that the callers need
 * not wait. No thread of its own does this: ended ones are joined when the next is added or the
 * count is asked for, the rest when the application or the static Reaper goes.
 */
#include "EndingThreads.h"

#include <QCoreApplication>

#include <mutex>
#include <vector>

namespace camera {
namespace {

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
        // Joined without the lock, so that a thread still ending can hand over another without
        // deadlock.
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
            // Must come before the erasing: destroying or overwriting a joinable std::thread
            // terminates the program.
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
    static const bool joinedWithApplication = [] {
        // Without an application at first use no routine is added, and the static's destructor
        // does the joining.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { reaper().joinAll(); });
        return true;
    }();
    Q_UNUSED(joinedWithApplication);
    return instance;
}

} // namespace

void endInBackground(std::thread thread, std::shared_ptr<const std::atomic<bool>> finished)
{
    reaper().add(std::move(thread), std::move(finished));
}

void runInBackground(std::function<void()> work)
{
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), finished] {
        work();
        finished->store(true);
    });
    endInBackground(std::move(thread), finished);
}

int endingThreadCount()
{
    return reaper().count();
}

} // namespace camera
