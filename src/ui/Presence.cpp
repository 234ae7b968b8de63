/*
 * Holds the rest flag and a count of open camera screens, signalling only when either answer
 * flips.
 */
#include "Presence.h"

namespace ui {

Presence &Presence::shared()
{
    static Presence presence;
    return presence;
}

void Presence::setResting(bool resting)
{
    if (m_resting == resting)
        return;
    m_resting = resting;
    emit restingChanged(resting);
}

void Presence::cameraScreenOpened(bool opened)
{
    const bool wasShown = cameraShown();
    // Floored at zero, so a surplus close cannot cancel a later open.
    m_cameraScreens = qMax(0, m_cameraScreens + (opened ? 1 : -1));
    if (cameraShown() != wasShown)
        emit cameraShownChanged(cameraShown());
}

} // namespace ui
