#pragma once
/** @brief The tour's stops of the wall panel: the page dimmed, the rest screen by day and at night, and the
 *  gate's camera shown when the house wakes the panel. */

namespace panel {
class ShiftedClock;
}

namespace shell {

class PanelSetup;

// Adds the stops, after the outdoor page's others. The panel runs as a wall panel's would for each stop and
// wakes after it.
void addPanelTourStops(PanelSetup *setup, panel::ShiftedClock *clock);
// Back as it was before a stop: awake, with the settings the program read.
void endPanelTourStop(PanelSetup *setup);

} // namespace shell
