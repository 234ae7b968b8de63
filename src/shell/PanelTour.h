#pragma once
/** @brief The tour's stops of the wall panel: the page dimmed, the rest screen by day and at night, the
 *  gate's camera shown when the house wakes the panel; alerts over a page and over the rest screen, and
 *  the alert log; the code pad. */

namespace panel {
class ShiftedClock;
}

namespace shell {

class AlertSetup;
class PanelSetup;

// Adds the stops, after the outdoor page's others. The panel runs as a wall panel's would for each stop and
// wakes after it; the alerts shown are the tour's own, never kept.
void addPanelTourStops(PanelSetup *setup, AlertSetup *alerts, panel::ShiftedClock *clock);
// Back as it was before a stop: awake, with the settings the program read, the house's own alerts.
void endPanelTourStop(PanelSetup *setup);

} // namespace shell
