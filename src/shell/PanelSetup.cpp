#include "PanelSetup.h"

#include "Log.h"
#include "RootViewController.h"

#include "camera/screens/CameraChoices.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"
#include "ui/Layout.h"
#include "ui/Presence.h"
#include "ui/Presenter.h"

namespace shell {

using camera::CameraChoices;

static PanelSetup *runningSetup = nullptr;

PanelSetup::PanelSetup(RootViewController *root, bool fullscreen, std::unique_ptr<panel::Clock> clock, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_fullscreen(fullscreen)
    , m_panel(new panel::Panel(net::Settings::shared().display, net::Settings::shared().display.restsIn(fullscreen),
                               std::move(clock), this))
    , m_filter(m_panel)
    , m_power(std::make_unique<panel::DisplayPower>(m_panel))
{
    runningSetup = this;
    connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::statusCopied, this, [this] {
        for (panel::Panel::WakeReason reason : m_watch.changes(core::AppState::shared()))
            m_panel->wakeFor(reason);
    });
    connect(m_panel, &panel::Panel::homeWanted, this, [this] { m_root->goHome(); });
    connect(m_panel, &panel::Panel::gateCameraWanted, this, &PanelSetup::showGateCamera);
    connect(m_panel, &panel::Panel::eventWakeEnded, this, &PanelSetup::closeGateCamera);
    connect(m_panel, &panel::Panel::changed, this, &PanelSetup::followNight);
    connect(&ui::Presence::shared(), &ui::Presence::cameraShownChanged, this, &PanelSetup::followNight);
    // Closed (by its time, the household or going home) it leaves the presented screens while it still
    // stands whole; by its `destroyed` signal its own connections would still reach a half-gone screen.
    connect(&ui::Presenter::shared(), &ui::Presenter::changed, this, [this] {
        if (m_popupOpen && (!m_popup || !ui::Presenter::shared().screens().contains(m_popup)))
            gatePopupClosed();
    });
}

PanelSetup::~PanelSetup()
{
    if (runningSetup == this)
        runningSetup = nullptr;
}

PanelSetup *PanelSetup::running()
{
    return runningSetup;
}

void PanelSetup::apply(const net::DisplaySettings &settings)
{
    m_panel->setSettings(settings, settings.restsIn(m_fullscreen));
}

// The gate's camera full size over whatever is shown, its sound as the pop-up's own choice says.
void PanelSetup::showGateCamera(int camera, panel::Panel::WakeReason reason)
{
    if (m_popupOpen)
        return;
    const QString url = core::AppState::shared().cameraUrls[std::size_t(camera::Kamerak::cameraOfSwitch[std::size_t(camera - 1)])];
    if (url.isEmpty()) {
        qCInfo(lcShell) << "the gate's camera" << camera << "has no address yet: the panel wakes without it";
        return;
    }
    const QList<ui::Screen *> presented = ui::Presenter::shared().screens();
    ui::Screen *over = presented.isEmpty() ? m_root : presented.last();
    auto *popup = qobject_cast<camera::Kamera *>(ui::Layout::shared().instantiate(QStringLiteral("Kamera")));
    if (!popup)
        return;
    popup->setOccasion(reason == panel::Panel::WakeReason::AlarmFault ? tr("A riasztó hibát jelez") : tr("A kapu kinyílt"));
    m_urlBeforePopup = core::AppState::shared().selectedCameraUrl;
    core::AppState::shared().selectedCameraUrl = url;
    CameraChoices::setViewing(CameraChoices::Viewing::GatePopup);
    m_popup = popup; // before it starts its camera: the night's quiet is not for it
    m_popupOpen = true;
    if (!over->present(popup)) {
        delete popup;
        gatePopupClosed();
    }
}

void PanelSetup::closeGateCamera()
{
    if (m_popup)
        m_popup->dismiss();
}

void PanelSetup::gatePopupClosed()
{
    m_popup = nullptr;
    m_popupOpen = false;
    core::AppState::shared().selectedCameraUrl = m_urlBeforePopup;
    CameraChoices::setViewing(CameraChoices::Viewing::Usual);
    followNight();
}

// At night a camera opened starts quiet, until its sound is turned on; the gate's pop-up keeps its own choice.
void PanelSetup::followNight()
{
    if (m_popupOpen)
        return;
    if (!ui::Presence::shared().cameraShown()) {
        m_quietStarted = false;
        CameraChoices::setViewing(CameraChoices::Viewing::Usual);
    } else if (m_panel->night() && !m_quietStarted) {
        m_quietStarted = true;
        CameraChoices::setViewing(CameraChoices::Viewing::Night);
    }
}

} // namespace shell
