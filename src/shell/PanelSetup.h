#pragma once
/** @brief The panel's rest wired to the program: the window's input, the house's statuses, the display's
 *  power, going back home and the gate's camera shown when the panel wakes for the house. */

#include "panel/DisplayPower.h"
#include "panel/HouseWatch.h"
#include "panel/Panel.h"
#include "panel/WakeFilter.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace ui {
class Screen;
}

namespace shell {

class RootViewController;

class PanelSetup : public QObject
{
    Q_OBJECT

public:
    // `fullscreen`: rest states run unless the settings say otherwise. Without a clock, the real one.
    PanelSetup(RootViewController *root, bool fullscreen, std::unique_ptr<panel::Clock> clock = {},
               QObject *parent = nullptr);
    ~PanelSetup() override;

    // The one the program runs (none before it starts): saved settings reach it.
    static PanelSetup *running();
    // The settings screen saved new settings.
    void apply(const net::DisplaySettings &settings);

    panel::Panel *panel() const { return m_panel; }
    const panel::DisplayPower &power() const { return *m_power; }
    // The gate's camera shown because the panel woke for the house; none otherwise.
    ui::Screen *gatePopup() const { return m_popup; }

private:
    void showGateCamera(int camera, panel::Panel::WakeReason reason);
    void closeGateCamera();
    void gatePopupClosed();
    void followNight();

    RootViewController *m_root;
    bool m_fullscreen;
    panel::Panel *m_panel;
    panel::WakeFilter m_filter;
    panel::HouseWatch m_watch;
    std::unique_ptr<panel::DisplayPower> m_power;
    QPointer<ui::Screen> m_popup;
    bool m_popupOpen = false; // shown, until it leaves the presented screens
    QString m_urlBeforePopup;
    bool m_quietStarted = false; // the camera shown at night started quiet

};

} // namespace shell
