#pragma once
/** @brief The application's delegate: page indicator look, settings, the window with the main screen. */

#include "history/Recorder.h"
#include "panel/Clock.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <memory>

class QQmlApplicationEngine;


namespace shell {

class AlertSetup;
class GuardSetup;
class PanelSetup;
class RootViewController;
class TourRunner;

struct Options
{
    QString settingsFile; // empty: the user's settings file
    QString tourDir;      // set: save every page and screen there, then quit
    QString language;     // the texts' language ("en", "hu"); empty: the system's locale chooses
    bool fullscreen = false; // kiosk: full screen with the on-screen keyboard
    QString historyFile;     // the history's database; empty: no history
};

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    // `clock`: the panel's (tests and the tour set their own); none: the real one.
    explicit AppDelegate(Options options, std::unique_ptr<panel::Clock> clock = {});
    ~AppDelegate() override;

    // Sets the look of every page indicator. Returns true.
    bool didFinishLaunchingWithOptions();
    // Reads the settings, creates the main screen and shows the window (and starts the tour
    // when asked). False, after one line on standard error, when the program cannot start.
    bool start();

    // Nothing happens on these: the poll and the page timers run on in the background.
    void applicationWillResignActive() {}
    void applicationDidEnterBackground() {}
    void applicationWillEnterForeground() {}
    void applicationDidBecomeActive() {}
    void applicationWillTerminate() {}

    QQuickWindow *window() const { return m_window; }
    RootViewController *rootViewController() const { return m_root; }
    PanelSetup *panel() const { return m_panel.get(); }
    AlertSetup *alerts() const { return m_alerts.get(); }
    GuardSetup *guard() const { return m_guard.get(); }

private:
    bool showWindow();
    void startHistory();
    void readKeyringPassword();
    // Missing or unusable settings bring up the settings screen over the pages.
    void offerSettingsIfIncomplete();

    Options m_options;
    std::unique_ptr<panel::Clock> m_clock; // handed to the panel when it starts
    panel::ShiftedClock *m_tourClock = nullptr; // the panel's, while touring
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    RootViewController *m_root = nullptr;
    TourRunner *m_tour = nullptr;
    std::unique_ptr<history::Recorder> m_history;
    std::unique_ptr<PanelSetup> m_panel;
    std::unique_ptr<AlertSetup> m_alerts; // follows the panel's clock: goes first
    std::unique_ptr<GuardSetup> m_guard;  // so does the code guard
    bool m_layoutFailed = false;
};

// Ends the program with one line on standard error.
void failStart(const QString &message);

} // namespace shell
