/*
 * Works out the opacity from two flags, room beside the picture and idleness, and emits
 * opacityChanged whenever either flips.
 */
#include "ControlsFade.h"

#include "ui/Timer.h"

namespace camera {

double ControlsFade::opacity() const
{
    return beside_ ? 1.0 : idle_ ? faded : overPicture;
}

void ControlsFade::setBeside(bool beside)
{
    if (beside == beside_)
        return;
    beside_ = beside;
    emit opacityChanged();
    // Going beside cancels the running wait; coming back over the picture starts a fresh one.
    touched();
}

void ControlsFade::touched()
{
    setIdle(false);
    if (wait_)
        wait_->invalidate();
    if (!beside_)
        wait_ = ui::Timer::scheduled(this, idleSeconds, false, [this](ui::Timer *) { setIdle(true); });
}

void ControlsFade::setIdle(bool idle)
{
    if (idle == idle_)
        return;
    idle_ = idle;
    emit opacityChanged();
}

} // namespace camera
