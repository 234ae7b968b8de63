#include "LiveLag.h"

namespace camera {

void LiveLag::packetRead(double pts, double readAt, bool waited)
{
    if (startedAt_) {
        readAt = *startedAt_;
        waited = true;
        startedAt_.reset();
    }
    const double offset = readAt - pts;
    if (!offset_ || waited || offset < *offset_)
        offset_ = offset;
}

double LiveLag::behind(double pts, double now) const
{
    return offset_ ? now - *offset_ - pts : 0.0;
}

} // namespace camera
