#include "AlertSetup.h"

#include "history/StatusSample.h"
#include "Log.h"
#include "RootViewController.h"

#include "alerts/AlertLog.h"
#include "core/AppState.h"
#include "history/Recorder.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"
#include "panel/CodePad.h"
#include "panel/Panel.h"
#include "ui/Layout.h"
#include "ui/Presenter.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace shell {

static AlertSetup *runningSetup = nullptr;
// A wall clock set by more than this between two looks is a step, not the clocks' drift.
static constexpr qint64 clockStepMs = 5000;
// Without a status for this long, the controller is silent, whatever its answers are.
static constexpr qint64 statusFreshMs = 10000;

// The code pad takes the keyboard's Enter and Esc for itself.
static bool codePadShown()
{
    const QList<ui::Screen *> screens = ui::Presenter::shared().screens();
    return !screens.isEmpty() && qobject_cast<panel::CodePad *>(screens.last());
}

AlertSetup::AlertSetup(RootViewController *root, panel::Panel *panel, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_panel(panel)
    , m_settings(net::Settings::shared().alerts)
    , m_board(new alerts::Board([this] { return nowMs(); }, this))
    , m_chime(new alerts::Chime(m_board, m_settings, [panel] { return panel->clock().now(); }, this))
    , m_notifier(new alerts::DesktopNotifier(m_board, this))
    , m_keys(m_board, [panel] { return panel->step().state == panel::RestState::Active && !codePadShown(); })
{
    runningSetup = this;
    qApp->installEventFilter(&m_keys);
    connect(m_board, &alerts::Board::raised, this, [this] { m_panel->wakeFor(panel::Panel::WakeReason::Alert); });
    connect(m_board, &alerts::Board::changed, this, [this] { m_panel->setAlerting(m_board->wantsAttention()); });
    connect(m_board, &alerts::Board::logWanted, this, &AlertSetup::openLog);
    connect(m_board, &alerts::Board::recordChanged, this, [this](const history::AlertRecord &alert) {
        // The tour's alerts are shown, never kept.
        if (history::Recorder *recorder = history::Recorder::instance(); recorder && !m_touring)
            recorder->writeAlert(alert);
    });
    connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::statusCopied, this, &AlertSetup::statusCopied);
    m_ticker.setInterval(1000);
    m_ticker.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &AlertSetup::evaluate);
    m_ticker.start();
    // Asked before any status of this run is recorded: the answer is where the last run stopped.
    if (history::Recorder *recorder = history::Recorder::instance())
        recorder->requestAlertResume(alerts::watchedDevices(), this, [this](const history::AlertResume &r) { resume(r); });
    else
        resume({});
}

AlertSetup::~AlertSetup()
{
    qApp->removeEventFilter(&m_keys);
    if (runningSetup == this)
        runningSetup = nullptr;
}

AlertSetup *AlertSetup::running()
{
    return runningSetup;
}

qint64 AlertSetup::nowMs() const
{
    return m_panel->clock().now().toMSecsSinceEpoch();
}

void AlertSetup::apply(const net::AlertSettings &settings)
{
    m_settings = settings;
    m_chime->setSettings(settings);
    evaluate();
}

void AlertSetup::watchWindow(QQuickWindow *window)
{
    m_window = window;
    if (!window)
        return;
    const auto follow = [this] {
        m_notifier->setAway(m_window && (!m_window->isActive() || m_window->visibility() == QWindow::Minimized
                                         || !m_window->isVisible()));
    };
    connect(window, &QWindow::activeChanged, this, follow);
    connect(window, &QWindow::visibilityChanged, this, follow);
    follow();
}

void AlertSetup::resume(const history::AlertResume &resume)
{
    m_resumed = true;
    m_observed = alerts::resumed(resume, nowMs());
    m_lastWallMs = nowMs();
    m_lastSteadyMs = m_panel->clock().steadyMs();
    m_board->resume(resume.open);
    evaluate();
}

// The wall clock set (a time service's step, a stale clock put right after a start): the conditions move with
// it and keep their length, so that a step forward raises nothing and a step back hides nothing.
void AlertSetup::followClockSteps()
{
    const qint64 wall = nowMs();
    const qint64 steady = m_panel->clock().steadyMs();
    const qint64 step = (wall - m_lastWallMs) - (steady - m_lastSteadyMs);
    if (m_lastWallMs > 0 && std::abs(step) > clockStepMs) {
        qCInfo(lcShell) << "the wall clock was set by" << step / 1000 << "s: the alerts' conditions keep their length";
        m_observed = alerts::shifted(m_observed, step);
    }
    m_lastWallMs = wall;
    m_lastSteadyMs = steady;
}

bool AlertSetup::statusesFresh() const
{
    return m_sinceStatus.isValid() && m_sinceStatus.elapsed() <= statusFreshMs;
}

void AlertSetup::statusCopied()
{
    m_sinceStatus.start();
    if (!m_resumed)
        return; // the first statuses before the history's answer: it comes within moments
    followClockSteps();
    history::Sample sample = history::currentSample();
    sample.atMs = nowMs(); // on the rules' clock
    m_observed = alerts::observe(m_observed, sample, m_settings);
    evaluate();
}

void AlertSetup::evaluate()
{
    if (m_touring) {
        m_board->tick();
        return;
    }
    if (!m_resumed)
        return;
    followClockSteps();
    const core::AppState &state = core::AppState::shared();
    const bool online = state.controllerOnline && statusesFresh();
    // Before the first poll has answered or failed (a start), nothing is known yet; without the settings that
    // find the house its silence is no news (the settings screen says what lacks).
    const bool asked = state.controllerOnline || state.offlineSince.isValid();
    if (!online && (!asked || state.settingsMissing)) {
        m_board->tick();
        return;
    }
    m_board->update(alerts::due(m_observed, online, nowMs(), m_settings), online, m_observed.outdoor);
}

void AlertSetup::showForTour(const QList<alerts::Due> &due)
{
    if (!due.isEmpty()) {
        if (!m_touring)
            m_beforeTour = m_board->current();
        m_touring = true;
        m_board->update(due, true, m_observed.outdoor);
        return;
    }
    if (!m_touring)
        return;
    m_board->resume(m_beforeTour);
    m_touring = false;
    evaluate();
}

// Over whatever shows: the settings screen, a camera, or the pages.
ui::Screen *AlertSetup::openLog()
{
    const QList<ui::Screen *> presented = ui::Presenter::shared().screens();
    for (ui::Screen *screen : presented) {
        if (qobject_cast<alerts::AlertLog *>(screen))
            return screen;
    }
    auto *log = qobject_cast<alerts::AlertLog *>(ui::Layout::shared().instantiate(alerts::AlertLog::identifier));
    if (log && m_touring)
        log->setRecords(m_board->current());
    return m_root->presentOnTop(log);
}

} // namespace shell
