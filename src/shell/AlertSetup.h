#pragma once
/** @brief The alerts wired to the program: the statuses and their history in, the banner, the chime, the
 *  desktop's notifications and the panel's waking out; the alert log opened over whatever shows. */

#include "alerts/AlertKeys.h"
#include "alerts/Board.h"
#include "alerts/Chime.h"
#include "alerts/DesktopNotifier.h"
#include "alerts/Rules.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickWindow;
class QWindow;

namespace panel {
class Panel;
}
namespace ui {
class Screen;
}

namespace shell {

class RootViewController;

class AlertSetup : public QObject
{
    Q_OBJECT

public:
    // The rules run on the panel's clock (the tour's shifted one too).
    AlertSetup(RootViewController *root, panel::Panel *panel, QObject *parent = nullptr);
    ~AlertSetup() override;

    // The one the program runs (none before it starts): saved settings reach it.
    static AlertSetup *running();
    void apply(const net::AlertSettings &settings);
    // The window whose being out of sight sends the alerts to the desktop too.
    void watchWindow(QQuickWindow *window);
    // The alert log over whatever shows (the one open already, if it is); while touring it lists the tour's
    // alerts.
    ui::Screen *openLog();

    alerts::Board *board() const { return m_board; }
    const alerts::Chime &chime() const { return *m_chime; }
    // The rules look now (their timer does so every second; a status does too).
    void evaluate();
    // The tour's own alerts: shown as if due, while the statuses are not looked at; none: back to them.
    void showForTour(const QList<alerts::Due> &due);

private:
    void resume(const history::AlertResume &resume);
    void statusCopied();
    void followClockSteps();
    bool statusesFresh() const;
    qint64 nowMs() const;

    RootViewController *m_root;
    panel::Panel *m_panel;
    net::AlertSettings m_settings;
    alerts::Board *m_board;
    alerts::Chime *m_chime;
    alerts::DesktopNotifier *m_notifier;
    alerts::AlertKeys m_keys;
    QTimer m_ticker;
    alerts::Observed m_observed;
    // The wall and steady clocks at the last look: a wall clock set between two looks is a step.
    qint64 m_lastWallMs = 0;
    qint64 m_lastSteadyMs = 0;
    // Since the last status, in real time: answers without one (an HTML page) are no news of the house.
    QElapsedTimer m_sinceStatus;
    bool m_resumed = false; // the history has told where the last run stopped
    bool m_touring = false;
    QList<history::AlertRecord> m_beforeTour; // the alerts the tour's own took the place of
    QPointer<QWindow> m_window; // a QWindow: it still tells its visibility while it is destroyed
};

} // namespace shell
