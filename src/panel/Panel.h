#pragma once
/** @brief The one place that decides how the panel rests: from the last touch, key or mouse, the clock and
 *  the settings; what happens at the house wakes it for a while. */

#include "Clock.h"
#include "RestRules.h"
#include "RestScreen.h"

#include "net/DisplaySettings.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace panel {

class Panel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelModel)
    QML_UNCREATABLE("made by the program")
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY changed)
    Q_PROPERTY(bool resting READ resting NOTIFY changed)
    Q_PROPERTY(bool night READ night NOTIFY changed)
    // How dark the cover over the window is (0 to 1): a dimmed panel whose backlight cannot be set.
    Q_PROPERTY(double cover READ cover NOTIFY changed)
    Q_PROPERTY(panel::RestScreen *restScreen READ restScreen CONSTANT)

public:
    // How often the rest states are looked at: a rest comes at most this late.
    static constexpr int tickMs = 1000;
    // How long something at the house keeps a resting panel awake (the gate's camera on show).
    static constexpr int eventWakeSeconds = 45;

    // What woke it: the gate or the alarm show the gate's camera; an alert shows its banner.
    enum class WakeReason { GateOpened, AlarmFault, Alert };
    Q_ENUM(WakeReason)

    // `enabled`: rest states run (a wall panel); otherwise the panel stays awake and leaves power to the
    // desktop. Without a clock, the real one.
    Panel(const net::DisplaySettings &settings, bool enabled, std::unique_ptr<Clock> clock = {}, QObject *parent = nullptr);
    ~Panel() override;

    void setSettings(const net::DisplaySettings &settings, bool enabled);
    const net::DisplaySettings &settings() const { return m_settings; }
    bool enabled() const { return m_enabled; }

    // A touch, key or mouse event began. True when it woke the panel: it is then used up by waking.
    bool userInput();
    // Something happened at the house: a resting or dimmed panel wakes for eventWakeSeconds, showing the
    // gate's camera when one is set, then rests again; a touch meanwhile hands the panel to the household.
    void wakeFor(WakeReason reason);
    // Looks at the clock now (the timer does so every tickMs).
    void tick();
    // An alert waits for the household: the panel neither dims nor switches its screen off; at rest its
    // banner shows over the rest screen.
    void setAlerting(bool alerting);
    bool alerting() const { return m_alerting; }
    const Clock &clock() const { return *m_clock; }

    // The backlight follows the dimming itself: no cover is drawn then.
    void setBacklightDims(bool dims);

    RestStep step() const { return m_step; }
    bool dimmed() const { return m_step.state == RestState::Dimmed; }
    bool resting() const { return m_step.state == RestState::Resting; }
    bool night() const { return m_step.night; }
    double cover() const;
    // Awake because of something at the house, not a touch.
    bool wokenByEvent() const { return m_eventUntilMs >= 0; }
    RestScreen *restScreen() const { return m_restScreen; }

signals:
    void changed();
    // The first page again, with nothing over it (a screen with unsaved edits stays).
    void homeWanted();
    // The gate's camera (1 to 4) full size: the panel woke for something at the house.
    void gateCameraWanted(int camera, panel::Panel::WakeReason reason);
    // The wake for an event is over without a touch: what it showed goes.
    void eventWakeEnded();

private:
    qint64 idleSeconds() const;
    void apply(const RestStep &step);
    void endEventWake();

    net::DisplaySettings m_settings;
    bool m_enabled;
    std::unique_ptr<Clock> m_clock;
    QTimer m_ticker;
    RestScreen *m_restScreen;
    RestStep m_step;
    qint64 m_lastInputMs;
    qint64 m_eventUntilMs = -1; // none
    bool m_wentHome = false;
    bool m_backlightDims = false;
    bool m_alerting = false;
};

} // namespace panel
