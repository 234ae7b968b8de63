#pragma once
/** @brief The camera's threads that nobody waits for (a dropped stream's, a snapshot's, a recording's):
 *  joined once they have ended, and all of them before the program ends. */

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace camera {

// A thread handed over here never waits on the window's thread; it sets `finished` as its last step.
// Threads still ending use Qt (logging, the sound device): the last are joined while the application
// exists.
void endInBackground(std::thread thread, std::shared_ptr<const std::atomic<bool>> finished);
// Runs `work` on a thread of its own, handed over here.
void runInBackground(std::function<void()> work);
// Threads handed over that have not ended yet.
int endingThreadCount();

} // namespace camera
