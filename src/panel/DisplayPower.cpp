/*
 * Carries the panel's rest step over to the hardware. Panel and Presence signals both lead to
 * follow(), which works everything out afresh from the current state, so their order does not
 * matter.
 */
#include "DisplayPower.h"

#include "Panel.h"

#include "ui/Presence.h"

namespace panel {

DisplayPower::DisplayPower(Panel *panel, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
{
    panel->setBacklightDims(m_backlight.available());
    // After a refusal the panel learns that it must darken its own window; cover() then gives the
    // strength.
    connect(&m_backlight, &Backlight::failed, panel, [panel] { panel->setBacklightDims(false); });
    connect(panel, &Panel::changed, this, &DisplayPower::follow);
    connect(&ui::Presence::shared(), &ui::Presence::cameraShownChanged, this, &DisplayPower::follow);
    follow();
}

// Gives back the starting brightness, which would otherwise stay dimmed after the program ends.
DisplayPower::~DisplayPower()
{
    m_backlight.setLevel(100);
}

void DisplayPower::follow()
{
    // A desktop window leaves power to the desktop, which is only asked to keep a camera lit.
    const bool panelRests = m_panel->enabled();
    m_inhibit.hold(!panelRests && ui::Presence::shared().cameraShown());
    if (!panelRests) {
        // X11Power exists only while the panel is enabled and is made again when needed.
        m_x11.reset();
        m_backlight.setLevel(100);
        return;
    }
    if (!m_x11)
        m_x11 = std::make_unique<X11Power>();
    const RestStep step = m_panel->step();
    m_x11->setScreenOn(!step.screenOff);
    // Screen off wins over the state; dimmed and resting share the dim level.
    if (step.screenOff)
        m_backlight.setLevel(0);
    else if (step.state != RestState::Active)
        m_backlight.setLevel(m_panel->settings().dimLevel);
    else
        m_backlight.setLevel(100);
}

} // namespace panel
