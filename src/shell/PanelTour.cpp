#include "PanelTour.h"

#include "PanelSetup.h"

#include "camera/screens/CameraScreen.h"
#include "net/Settings.h"
#include "ui/Tour.h"

namespace shell {
namespace {

const QString outdoorPage = QStringLiteral("Kulso");

// The panel's settings with rest states on; `night`: the night around this hour.
net::DisplaySettings wallPanel(const panel::Clock &clock, bool night)
{
    net::DisplaySettings display = net::Settings::shared().display;
    display.panelMode = true;
    display.gateCamera = display.gateCamera > 0 ? display.gateCamera : 1;
    if (night) {
        const QTime now = clock.now().time();
        display.nightStart = now.addSecs(-3600);
        display.nightEnd = now.addSecs(3600);
    } else {
        display.nightStart.reset();
        display.nightEnd.reset();
    }
    return display;
}

// Left alone for `seconds`, as the panel sees it.
void leaveAlone(PanelSetup *setup, panel::ShiftedClock *clock, qint64 seconds, bool night)
{
    setup->panel()->userInput();
    setup->apply(wallPanel(*clock, night));
    clock->shift(seconds);
    setup->panel()->tick();
}

} // namespace

void addPanelTourStops(PanelSetup *setup, panel::ShiftedClock *clock)
{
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
    ui::Tour::addStop({QStringLiteral("panel-kapu"), outdoorPage, [=](ui::Screen *) {
                           leaveAlone(setup, clock, std::max(rest, 1), false);
                           setup->panel()->wakeFor(panel::Panel::WakeReason::GateOpened);
                           return setup->gatePopup();
                       },
                       [](ui::Screen *screen) {
                           auto *camera = qobject_cast<camera::CameraScreen *>(screen);
                           return camera && camera->showsLivePicture();
                       }});
}

void endPanelTourStop(PanelSetup *setup)
{
    setup->panel()->userInput();
    setup->apply(net::Settings::shared().display);
}

} // namespace shell
