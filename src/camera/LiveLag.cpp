/*
 * Maps time stamps to the local clock by a windowed minimum of read time minus stamp, replaced
 * when dropping pictures gains too little.
 */
#include "LiveLag.h"

namespace camera {

void LiveLag::packetRead(double pts, double readAt)
{
    if (startedAt_) {
        readAt = *startedAt_;
        startedAt_.reset();
    }
    const double offset = readAt - pts;
    while (!quickest_.empty() && quickest_.back().offset >= offset)
        quickest_.pop_back();
    quickest_.push_back({readAt, offset});
    while (quickest_.front().readAt < readAt - windowSeconds)
        quickest_.pop_front();
}

double LiveLag::behind(double pts, double now) const
{
    return quickest_.empty() ? 0.0 : now - quickest_.front().offset - pts;
}

void LiveLag::pictureDropped(double pts, double now)
{
    dropped_.push_back({pts, now});
    // The base becomes the newest drop at least 0.25 s old, once there is one.
    while (dropped_.size() > 1 && dropped_[1].at <= now - remapAfterSeconds)
        dropped_.pop_front();
    const Dropped &base = dropped_.front();
    const double spent = now - base.at;
    // Over 0.3 s, stamps that advance 0.375 s or more mean a backlog; less maps anew.
    if (spent < remapAfterSeconds || pts - base.pts >= backlogPace * spent)
        return; // not long enough yet, or reading a backlog
    // Makes behind(pts, now) 0 for this picture.
    quickest_.assign(1, Offset{now, now - pts});
    dropped_.clear();
}

void LiveLag::reset()
{
    quickest_.clear();
    startedAt_.reset();
    dropped_.clear();
}

} // namespace camera
