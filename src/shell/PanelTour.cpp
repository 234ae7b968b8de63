/*
 * Registers tour stops that bring the wall panel into its states by shifting its clock instead of
 * waiting. Each stop pairs an action, which sets up the state and returns the screen it opened or
 * null, with a check that holds once the state is there. The panel stops share one path: input is
 * reported, wall-panel settings are applied, the clock is shifted and the panel is ticked. Ending
 * a stop clears the tour's alerts, wakes the panel and puts the loaded settings back. The setups
 * and the clock are captured as pointers, so they must outlive the stops.
 */
#include "PanelTour.h"

#include "AlertSetup.h"
#include "GuardSetup.h"
#include "PanelSetup.h"

#include "alerts/AlertLog.h"
#include "alerts/Rules.h"
#include "camera/screens/CameraScreen.h"
#include "net/CommandPin.h"
#include "net/Settings.h"
#include "panel/CodePad.h"
#include "ui/Tour.h"

#include <QTimer>

namespace shell {
namespace {

const QString outdoorPage = QStringLiteral("Kulso");
constexpr int houseWakesAfterMs = 200;

// The panel's settings with rest states on; `night`: the night around this hour.
net::DisplaySettings wallPanel(const panel::Clock &clock, bool night)
{
    // A copy, so the shared settings stay as loaded and endPanelTourStop() can apply them again.
    net::DisplaySettings display = net::Settings::shared().display;
    display.panelMode = true;
    // The gate stop needs a camera to show: a setting of 0 or less becomes camera 1, a chosen one
    // is kept.
    display.gateCamera = display.gateCamera > 0 ? display.gateCamera : 1;
    if (night) {
        const QTime now = clock.now().time();
        // The hour on each side leaves room for the shift that follows in leaveAlone(): after 600
        // s, 50 minutes of night remain. QTime wraps at midnight, so at 23:30 the night runs from
        // 22:30 to 00:30 and its start is later than its end.
        display.nightStart = now.addSecs(-3600);
        display.nightEnd = now.addSecs(3600);
    } else {
        // Saved night hours must not reach a daytime stop, at whatever hour the tour runs.
        display.nightStart.reset();
        display.nightEnd.reset();
    }
    return display;
}

// Left alone for `seconds`, as the panel sees it.
void leaveAlone(PanelSetup *setup, panel::ShiftedClock *clock, qint64 seconds, bool night)
{
    // The order matters: input comes first, so the idle time counts from the clock as it stands,
    // and the shift comes after it. The tick makes the panel look at the new time at once.
    setup->panel()->userInput();
    setup->apply(wallPanel(*clock, night));
    clock->shift(seconds);
    setup->panel()->tick();
}

// Two alerts as a household would see them: the gate open for a while, the alarm in fault since just now.
QList<alerts::Due> tourAlerts(const panel::Clock &clock)
{
    // Counted back from the panel's own clock, so the ages stay 12 minutes and 1 minute however
    // far it is shifted from real time.
    const qint64 now = clock.now().toMSecsSinceEpoch();
    return {{alerts::rule::gate, now - 12 * 60000}, {alerts::rule::alarmFault, now - 60000}};
}

void addAlertTourStops(PanelSetup *setup, AlertSetup *alerts, panel::ShiftedClock *clock)
{
    const int rest = net::Settings::shared().display.clockAfterSeconds;
    const auto shown = [alerts](ui::Screen *) { return !alerts->board()->shown().isEmpty(); };
    ui::Tour::addStop({QStringLiteral("figyelmeztetes"), outdoorPage, [=](ui::Screen *) {
                           alerts->showForTour(tourAlerts(*clock));
                           return nullptr;
                       },
                       shown});
    ui::Tour::addStop({QStringLiteral("figyelmeztetes-pihen"), outdoorPage, [=](ui::Screen *) {
                           alerts->showForTour(tourAlerts(*clock));
                           // An alert may wake the panel as an event does, so the shift covers
                           // that waking time on top of the rest delay. With a delay of 0 it is
                           // still 1 s plus the waking time.
                           leaveAlone(setup, clock, std::max(rest, 1) + panel::Panel::eventWakeSeconds, false);
                           return nullptr;
                       },
                       [=](ui::Screen *screen) { return shown(screen) && setup->panel()->resting(); }});
    ui::Tour::addStop({QStringLiteral("figyelmeztetesek-naplo"), outdoorPage, [=](ui::Screen *) -> ui::Screen * {
                           alerts->showForTour(tourAlerts(*clock));
                           return alerts->openLog();
                       },
                       [](ui::Screen *screen) {
                           auto *log = qobject_cast<alerts::AlertLog *>(screen);
                           return log && log->loaded() && log->isInWindow();
                       }});
}

// The code pad as a long press on the alarm brings it up, three digits typed; nothing runs from it.
void addCodeTourStop()
{
    ui::Tour::addStop({QStringLiteral("kod"), outdoorPage, [](ui::Screen *) -> ui::Screen * {
                           GuardSetup *guard = GuardSetup::running();
                           // Without a running guard, or if the pad is not a CodePad, this is
                           // null: the loop types nothing, null is returned and the check stays
                           // false.
                           auto *pad = guard ? qobject_cast<panel::CodePad *>(guard->openPad(net::pin::alarm, [] {})) : nullptr;
                           for (int i = 0; pad && i < 3; ++i)
                               pad->type(QStringLiteral("5"));
                           return pad;
                       },
                       [](ui::Screen *screen) { return screen && screen->isInWindow(); }});
}

} // namespace

void addPanelTourStops(PanelSetup *setup, AlertSetup *alerts, panel::ShiftedClock *clock)
{
    // Both delays are read once, at registration, and copied into the stops; settings saved later
    // do not change them.
    const int dim = net::Settings::shared().display.dimAfterSeconds;
    const int rest = net::Settings::shared().display.clockAfterSeconds;
    ui::Tour::addStop({QStringLiteral("panel-elsotetitve"), outdoorPage, [=](ui::Screen *) {
                           leaveAlone(setup, clock, std::max(dim, 1), false);
                           return nullptr;
                       },
                       [setup](ui::Screen *) { return setup->panel()->dimmed(); }});
    ui::Tour::addStop({QStringLiteral("panel-pihen"), outdoorPage, [=](ui::Screen *) {
                           leaveAlone(setup, clock, std::max(rest, 1), false);
                           return nullptr;
                       },
                       [setup](ui::Screen *) { return setup->panel()->resting(); }});
    ui::Tour::addStop({QStringLiteral("panel-pihen-ejjel"), outdoorPage, [=](ui::Screen *) {
                           leaveAlone(setup, clock, std::max(rest, 1), true);
                           return nullptr;
                       },
                       [setup](ui::Screen *) { return setup->panel()->resting() && setup->panel()->night(); }});
    // The house wakes the resting panel a moment later, as a status would, never in the turn of its rest.
    ui::Tour::addStop({QStringLiteral("panel-kapu"), outdoorPage, [=](ui::Screen *) {
                           leaveAlone(setup, clock, std::max(rest, 1), false);
                           // The setup is the timer's context object, so the call is dropped if
                           // the setup is destroyed first.
                           QTimer::singleShot(houseWakesAfterMs, setup,
                                              [setup] { setup->panel()->wakeFor(panel::Panel::WakeReason::GateOpened); });
                           return nullptr;
                       },
                       [setup](ui::Screen *) {
                           // The cast gives null until the pop-up exists, so the check holds only
                           // once the camera is open and its picture is live.
                           auto *camera = qobject_cast<camera::CameraScreen *>(setup->gatePopup());
                           return camera && camera->showsLivePicture();
                       }});
    addAlertTourStops(setup, alerts, clock);
    addCodeTourStop();
}

void endPanelTourStop(PanelSetup *setup)
{
    if (AlertSetup *alerts = AlertSetup::running())
        alerts->showForTour({});
    // The clock keeps its shift, so input is reported to count idle time afresh before the loaded
    // settings return.
    setup->panel()->userInput();
    setup->apply(net::Settings::shared().display);
}

} // namespace shell
