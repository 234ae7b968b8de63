#include "AlertSetup.h"

#include "HistorySample.h"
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
    m_board->resume(resume.open);
    evaluate();
}

void AlertSetup::statusCopied()
{
    if (!m_resumed)
        return; // the first statuses before the history's answer: it comes within moments
    history::Sample sample = currentSample();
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
    const core::AppState &state = core::AppState::shared();
    const bool online = state.controllerOnline;
    // Without the settings that find the house, its silence is no news: the settings screen says what lacks.
    const QList<alerts::Due> due = online || !state.settingsMissing ? alerts::due(m_observed, online, nowMs(), m_settings)
                                                                    : QList<alerts::Due>();
    m_board->update(due, online, m_observed.outdoor);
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
